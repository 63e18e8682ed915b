#pragma once

#include <string>
#include <string_view>

#include "host/engine/host.h"

namespace quartermile {

/// One ranking of the online service.
class Leaderboard {
public:
    enum class SortType { Ascending, Descending };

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

    virtual ~Leaderboard() = default;

    /// Hands the player's entry to the service, which sends it when it can.
    virtual void SetNewPendingScore(const ToSendParams& params) = 0;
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
};

}  // namespace quartermile
