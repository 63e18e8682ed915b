#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/engine/host.h"

namespace quartermile {

/// One ranking of the online service.
class Leaderboard {
public:
    enum class SortType { Ascending, Descending };
    enum class LoadProgram { TopEntries, FriendsEntries };

    /// What an entry shows besides its name and score.
    struct CustomParams {
        int level = 0;
        int garageValue = 0;
        int winCount = 0;
        std::string nickName;
        std::string socialName;
        std::string generatedName;
        /// The player has left this entry behind for that of a social account.
        bool noLongerUse = false;

        bool operator==(const CustomParams&) const = default;
    };

    struct ToSendParams {
        std::string displayName;
        int score = 0;
        CustomParams customParams;

        bool operator==(const ToSendParams&) const = default;
    };

    struct Entry {
        /// Empty for a player whose entry was never posted.
        std::string credential;
        std::string displayName;
        /// From 1.
        int rank = 0;
        /// The entry's position in its list.
        int index = 0;
        CustomParams customParams;
    };

    virtual ~Leaderboard() = default;

    /// Hands the player's entry to the service, which sends it when it can.
    virtual void SetNewPendingScore(const ToSendParams& params) = 0;

    /// Chooses whether a load fetches that list.
    virtual void SetLoadProgram(LoadProgram program, bool enabled) = 0;
    /// While this is on, the board loads by itself whenever it is out of date.
    virtual void EnableAutoReload(bool enabled) = 0;
    /// Only asks: a `LeaderboardEvent` follows on a later frame.
    virtual void ReloadIfDirty() = 0;

    bool isLoaded = false;
    Entry playerEntry;
    std::vector<Entry> topEntries;
    std::vector<Entry> friendsEntries;
};

class LeaderboardMgr : public Service<LeaderboardMgr> {
public:
    /// A board lives, unmoved, for the whole run.
    virtual Leaderboard& GetLeaderboard(std::string_view name, Leaderboard::SortType sortType) = 0;

    struct {
        std::string commonLeaderboardName;
        std::string regionLeaderboardName;
    } leaderboardsNames;
    /// Whether this player has a regional board.
    bool isRegionLeaderboardAllow = false;
    std::string coutryCode;
};

enum class LeaderboardOperationResult { Loaded, LoadFailed, ScorePosted, PostFailed };

/// Which lists a load has fetched.
struct LoadedEntriesResult {
    bool TopEntries = false;
    bool FriendEntries = false;
};

/// On `Game`.
struct LeaderboardEvent {
    std::string leaderboardName;
    LeaderboardOperationResult operationResult = LeaderboardOperationResult::Loaded;
    LoadedEntriesResult loadedEntriesResult;
};

}  // namespace quartermile
