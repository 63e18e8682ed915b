/*
 * Builds one leaderboard entry from the player's profile and hands it to the common board and,
 * where allowed, to the regional one. Both entry points check ONLINE_MODE themselves and differ in
 * the noLongerUse flag they pass on; the builder they share has no such check. The entry is put
 * together afresh for each post, so nothing is kept here between calls.
 */
#include "online/online_user.h"

#include "host/engine/log.h"
#include "host/services/build_constants.h"
#include "host/services/player_profile.h"
#include "host/services/social_service.h"
#include "ui/profile/profile_garage_value.h"
#include "ui/profile/profile_level.h"

namespace quartermile {

void PostProfileStatisticToLeaderboard() {
    if (Build().ONLINE_MODE) PostProfileInfoToLeaderboard(false);
}

void OnlineLoginToFacebook() {
    if (!Build().ONLINE_MODE) return;
    // The retiring post has to come first: it is built from the names that the profile holds
    // before the login starts.
    PostProfileInfoToLeaderboard(true);
    online::LoginToFacebook();
}

void PostProfileInfoToLeaderboard(bool noLongerUse) {
    // Both updates run ahead of the name check, so they happen even when nothing is posted.
    const int garageValue = ProfileGarageValue::Update();
    const int level = ProfileLevel::Update().level;

    const PlayerProfile& profile = Profile();
    WriteLog("PostProfileStatisticToLeaderboard, prestige=%d", profile.GetPrestige());
    if (profile.GetDisplayName().empty()) {
        WriteLog("PostProfileStatisticToLeaderboard, Invalid name, zero length not permited");
        return;
    }

    const Leaderboard::ToSendParams params{
        .displayName = profile.GetDisplayName(),
        .score = profile.GetScore(),
        .customParams = {.level = level,
                         .garageValue = garageValue,
                         .winCount = profile.GetWinCountRegular(),
                         .nickName = profile.GetNickName(),
                         .socialName = profile.GetSocialName(),
                         .generatedName = profile.GetGeneratedName(),
                         .noLongerUse = noLongerUse},
    };
    const LeaderboardMgr& boards = LeaderboardMgr::GetInstance();
    // One params object serves both boards, so the two entries agree.
    PostParamsToLeaderboard(boards.leaderboardsNames.commonLeaderboardName, params);
    if (boards.isRegionLeaderboardAllow)
        PostParamsToLeaderboard(boards.leaderboardsNames.regionLeaderboardName, params);
}

void PostParamsToLeaderboard(std::string_view boardName, const Leaderboard::ToSendParams& params) {
    LeaderboardMgr::GetInstance()
        .GetLeaderboard(boardName, Leaderboard::SortType::Descending)
        .SetNewPendingScore(params);
}

}  // namespace quartermile
