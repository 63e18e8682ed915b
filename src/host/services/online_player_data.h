#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/engine/host.h"
#include "host/services/player_profile.h"
#include "host/services/social_service.h"

namespace quartermile {

/// `GameAccount`: the login belongs to another game account. `Credential`: this account has another login.
enum class AccountConflictType { GameAccount, Credential };

struct AccountConflictInfo {
    AccountConflictType type = AccountConflictType::GameAccount;
    bool isAccountsMergeable = false;
};

/// A save that is not the device's.
struct OnlineSave {
    std::shared_ptr<const PlayerProfile> profile;
};

/// The saves that are kept online: the player's own, and those that customer care sends.
class OnlinePlayerData : public Service<OnlinePlayerData> {
public:
    /// The player's name on that network.
    virtual std::string GetSNSName(SocialCredentialsType network) const = 0;

    // Each of the four ends the conflict, or the pending save.

    virtual void ResolveLoginAccount(bool takeRemote, bool merge) = 0;
    virtual void ResolveCloudSave(bool takeRemote) = 0;
    virtual void ApplyCCSave() = 0;
    virtual void RejectCCSave() = 0;

    /// False in a conflict of cloud saves.
    bool hasAccountConflict = false;
    AccountConflictInfo accountConflictInfo;
    /// None also for an account that has no save yet.
    std::optional<OnlineSave> conflictedSave;
    std::optional<OnlineSave> pendingCCSave;
};

/// Keys of the session's blackboard: whether the host is to install the save once the content pack has arrived.
inline constexpr std::string_view kAppendSaveAfterDownloadKey = "appendSaveAfterDLCDownload";
inline constexpr std::string_view kAppendCCSaveAfterDownloadKey = "appendCCSaveAfterDLCDownload";

}  // namespace quartermile
