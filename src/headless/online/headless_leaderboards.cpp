#include "headless/online/headless_leaderboards.h"

#include "host/engine/assertion.h"

namespace quartermile {

HeadlessLeaderboardMgr::HeadlessLeaderboardMgr() {
    leaderboardsNames = {.commonLeaderboardName = "world", .regionLeaderboardName = "region"};
    isRegionLeaderboardAllow = true;
    boards_.try_emplace(leaderboardsNames.commonLeaderboardName);
    boards_.try_emplace(leaderboardsNames.regionLeaderboardName);
}

HeadlessLeaderboard& HeadlessLeaderboardMgr::GetLeaderboard(std::string_view name, Leaderboard::SortType sortType) {
    const auto board = boards_.find(name);
    Assert(board != boards_.end() && sortType == Leaderboard::SortType::Descending, "there is no such leaderboard");
    return board->second;
}

}  // namespace quartermile
