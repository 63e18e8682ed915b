#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/services/leaderboard.h"

namespace quartermile {

class HeadlessLeaderboard final : public Leaderboard {
public:
    void SetNewPendingScore(const ToSendParams& params) override { pendingScore_ = params; }

    /// The entry that was last handed over.
    const std::optional<ToSendParams>& GetPendingScore() const { return pendingScore_; }

private:
    std::optional<ToSendParams> pendingScore_;
};

/// A worldwide and a regional board, both with the highest score first.
class HeadlessLeaderboardMgr final : public LeaderboardMgr {
public:
    HeadlessLeaderboardMgr();

    /// The name must be one of `leaderboardsNames`.
    HeadlessLeaderboard& GetLeaderboard(std::string_view name, Leaderboard::SortType sortType) override;

private:
    std::map<std::string, HeadlessLeaderboard, std::less<>> boards_;
};

}  // namespace quartermile
