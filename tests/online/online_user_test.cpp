/*
 * Checks which scores wait to be sent to the world and region boards after a change of name and a
 * social login, that nothing is posted without online mode, and that the polling task notices the
 * connection going and coming back. The tests act through the game's own functions and read the
 * outcome from the headless services once `Start` has run.
 */
#include "online/online_user.h"

#include "headless/online/headless_leaderboards.h"
#include "headless/online/headless_social_service.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/services/cheat_params.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/global_params.h"
#include "online/check_internet_connection_task.h"
#include "support/game_test.h"
#include "ui/profile/profile_garage_value.h"

namespace quartermile {
namespace {

using OnlineUserTest = GameTest;

// An empty optional means that nothing waits on the board. Tests that need an entry use `value()`,
// which throws on an empty one, so a missing post fails them.
const std::optional<Leaderboard::ToSendParams>& Posted(std::string_view board) {
    return Hosted<HeadlessLeaderboardMgr>().GetLeaderboard(board, Leaderboard::SortType::Descending).GetPendingScore();
}

TEST_F(OnlineUserTest, ANewNamePostsTheProfileAsItIsNowToBothBoards) {
    Start();
    const GameData& data = GameData::GetInstance();
    const BikeData& secondBike = data.GetBikes().back();
    ObtainedBike obtained;
    obtained.bikeId = secondBike.bikeId;
    Profile().AddBike(obtained);
    Profile().IncreasePrestige(GlobalParams::GetInstance().GetTotalPrestigeForLevel(4));

    // The name comes last because setting it is what posts: the bike and the prestige added above
    // must already be in the entry.
    HostedProfile().SetNickName("Ada");

    // The garage value is the sum of the two bikes, the default one and the one added, and the
    // social name is empty because there was no login.
    const Leaderboard::ToSendParams expected{
        .displayName = "Ada",
        .score = Profile().GetScore(),
        .customParams = {.level = 4,
                         .garageValue = data.GetBike(data.GetDefaultBikeId()).garageValue + secondBike.garageValue,
                         .nickName = "Ada",
                         .socialName = "",
                         .generatedName = Profile().GetGeneratedName()}};
    EXPECT_EQ(Posted("world"), expected);
    EXPECT_EQ(Posted("region"), expected);
}

TEST_F(OnlineUserTest, TheSocialLoginRetiresTheEntryOnTheBoardsThatThePlayerHas) {
    Start();
    Game::GetInstance().Dispatch(DebugButtonReleasedEvent{"Force to post player entry to leaderboard"});
    // Turned off only after the post, so that the region board has an entry which the login must
    // leave as it is.
    LeaderboardMgr::GetInstance().isRegionLeaderboardAllow = false;

    OnlineLoginToFacebook();

    EXPECT_TRUE(Posted("world").value().customParams.noLongerUse);
    EXPECT_FALSE(Posted("region").value().customParams.noLongerUse);
    EXPECT_TRUE(Hosted<HeadlessSocialService>().IsLoginPending());
}

TEST_F(OnlineUserTest, ABuildThatIsNotOnlineDoesNothing) {
    options_.constants.ONLINE_MODE = false;
    Start();
    PostProfileStatisticToLeaderboard();
    OnlineLoginToFacebook();

    EXPECT_FALSE(Posted("world"));
    EXPECT_FALSE(ProfileGarageValue::GetInstance().summ);
    EXPECT_FALSE(Hosted<HeadlessSocialService>().IsLoginPending());
}

TEST_F(OnlineUserTest, ThePollingTaskReportsEachChangeAtItsNextSample) {
    struct Watcher final : CheckInternetConnectionTask::Owner {
        void OnInternetConnectionLost() override { heard += "lost "; }
        void OnInternetConnectionDiscovered() override { heard += "found "; }
        std::string heard;
    } watcher;
    Start();
    // Declared after the watcher and so destroyed before it: the owner to which the task reports
    // outlives the group.
    TaskGroup tasks;
    tasks.Start<CheckInternetConnectionTask>(watcher, 1.0f);

    // The connection goes after 0.2 seconds and 0.5 more pass. These 0.7 seconds are less than the
    // interval of 1.0, so nothing has been heard yet.
    Play("wait 0.2; outside offline; wait 0.5");
    EXPECT_EQ(watcher.heard, "");
    Play("wait 3; outside online; wait 3");
    // Each wait of 3 seconds covers several samples, yet each change is reported once.
    EXPECT_EQ(watcher.heard, "lost found ");
}

}  // namespace
}  // namespace quartermile
