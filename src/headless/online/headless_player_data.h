#pragma once

#include <optional>

#include "headless/content/data_reader.h"
#include "host/engine/events.h"
#include "host/services/cc_gift.h"
#include "host/services/online_player_data.h"

namespace quartermile {

class ContentFolder;

/// Holds what the online side has sent, and shows it once the player is at rest on a screen that can take it.
/// A save is a document of `SaveManager::ExportProfile`. What is not answered when the game ends is forgotten.
class HeadlessPlayerData final : public OnlinePlayerData, private EventReceiver {
public:
    explicit HeadlessPlayerData(const ContentFolder& content);

    std::string GetSNSName(SocialCredentialsType network) const override;
    /// Merging joins the account to the device's profile, which stays as it is.
    void ResolveLoginAccount(bool takeRemote, bool merge) override;
    void ResolveCloudSave(bool takeRemote) override;
    void ApplyCCSave() override;
    void RejectCCSave() override;

    /// The invented save of content/data/online_save.json.
    const DataReader& GetOtherDeviceSave() const { return otherDeviceSave_; }
    /// Whether something sent waits to be shown or answered. Nothing else may be sent until then.
    bool IsBusy() const { return waiting_ || save_; }

    // A save with a damaged profile throws `ContentError`.

    void RaiseCloudConflict(const DataReader& save);
    void RaiseAccountConflict(AccountConflictInfo info, const std::optional<DataReader>& save);
    void SendSave(const DataReader& save, bool isMandatory);
    void SendGift(CCGift gift);

private:
    void AddToStateGraph();
    void OnClockTicked();
    /// Whether it is told by a popup.
    bool ProcessGift(CCGift gift);
    void Resolve(bool takeRemote);
    void ReplaceProfile(const DataReader& save);

    DataReader otherDeviceSave_;
    /// The trigger that shows what was sent, until it is emitted.
    std::optional<std::string_view> waiting_;
    /// What would replace the device's profile.
    std::optional<DataReader> save_;
    std::optional<CCGift> gift_;
    /// How long the remote profile, already installed, keeps the player waiting.
    std::optional<float> secondsToLobby_;
};

}  // namespace quartermile
