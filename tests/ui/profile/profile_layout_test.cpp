/*
 * Walks through the profile screen and its tabs, from statistics and names to achievements and the
 * inventory with its market strip. A test prepares the profile, the season tally or the
 * achievements first and then opens the tab, since much of what a tab shows is read when it is
 * opened. The tests with a parameter run in both editions, the others in the default one. Several
 * of them start without the content pack, which has to be set before Start, and download it
 * halfway to see the locked parts open up.
 */
#include <nlohmann/json.hpp>

#include "headless/profile/headless_profile_manager.h"
#include "headless/profile/profile_statistics.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/achievement_manager.h"
#include "host/services/black_market_manager.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/game_settings.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using testing::HasSubstr;

using ProfileScreenTest = EditionTest;
IN_BOTH_EDITIONS(ProfileScreenTest);
using ProfileTabTest = GameTest;

// Numbered from 1, like the rows' widget names "achievement_1" and so on; a number outside the
// list throws from at().
Achievement& AchievementInRow(int number) {
    return *AchievementManager::GetInstance().GetAchievements().at(number - 1);
}

/// Reaches the achievement's first so many levels, and answers with what they pay together.
int Reach(Achievement& achievement, int levels) {
    // Needs at least one level, as the last one reached is read at levels - 1. With 4, the value
    // becomes the end of level 3 and the rewards of levels 0 to 3 are added up. Nothing is
    // collected here.
    achievement.SetCurrentValue(achievement.GetLevelRecord(levels - 1).endValue);
    int sum = 0;
    for (int level = 0; level < levels; ++level) sum += achievement.GetLevelRecord(level).reward.currencyAmount;
    return sum;
}

TEST_P(ProfileScreenTest, OpensOnTheTabOfItsButtonAndShowsOneTabAtATime) {
    Start();
    Play("tap leaderboard_btn");
    EXPECT_TRUE(IsShown("leaderboard_page"));
    EXPECT_FALSE(CanTap("user_btn"));

    Play("back; tap user_btn");
    const std::vector<std::string> pages{"profile_page", "leaderboard_page", "achievements_page", "inventory_page"};
    for (const std::string& picked : pages) {
        // The first tab is already open, and the button of an open tab cannot be tapped.
        if (picked != pages.front()) Play("tap " + picked + "_btn");
        for (const std::string& page : pages) {
            EXPECT_EQ(IsShown(page), page == picked) << page;
            EXPECT_EQ(CanTap(page + "_btn"), page != picked) << page;
        }
    }
    Play("tap profile_page_btn");
    EXPECT_EQ(IsShown("gp_status"), IsFreemium());
}

TEST_P(ProfileScreenTest, TwoTabsOfferTheContentPackUntilItIsLoaded) {
    options_.constants.dlcPreinstalled = false;
    Start();
    // Leaves a reward waiting, so the corner on the tab's button is missing below because of the
    // pack and not for want of a reward.
    Reach(AchievementInRow(1), 1);

    Play("tap leaderboard_btn; wait 2");
    EXPECT_EQ(Text("achievements_download_content/header"), Localize("STR_PROFILE_TAB_LEADERBOARD"));
    // The offer takes the place of the boards, so they must not even be initialized behind it.
    EXPECT_EQ(CountLogged("LeaderboardCategory:Initialize"), 0);
    Play("tap inventory_page_btn");
    EXPECT_FALSE(IsShown("achievements_download_content"));
    Play("tap achievements_page_btn");
    EXPECT_FALSE(IsShown("achievements_page"));
    EXPECT_FALSE(IsShown("achievements_page_btn/promo_corner"));

    Play("tap download_btn; tap start_download_btn");
    EXPECT_TRUE(CanTap("achievement_1/collect_btn"));
    EXPECT_TRUE(IsShown("achievements_page_btn/promo_corner"));
}

TEST_P(ProfileScreenTest, WithoutTheContentPackTheInventorysMarketStripSaysThatItComesWithIt) {
    options_.constants.dlcPreinstalled = false;
    Start();
    // Eight ladder wins are enough to open the market, which leaves the pack as the only reason
    // for the lock.
    HostedProfile().SetSeasonTally(0, {.ladderWins = 8});
    Play("tap user_btn; tap inventory_page_btn");
    EXPECT_TRUE(IsShown("bl_m/locked"));
    EXPECT_EQ(Text("bl_m/locked"), Localize("STR_PROFILE_MARKET_NEEDS_PACK")) << "wins enough, but no pack";

    Play("tap leaderboard_page_btn; tap download_btn; tap start_download_btn; back; tap user_btn");
    Play("tap inventory_page_btn");
    EXPECT_FALSE(IsShown("bl_m/locked"));
}

TEST_F(ProfileTabTest, StatisticsAreReadAtLoadAndOnlyThePlayTimeAgain) {
    Start();
    Json save = Hosted<SaveManager>().ExportProfile();
    PlayerStatistics statistics{.finishedRacesCount = 7,
                                .finishedPvpRacesCount = 2,
                                .winCountRegular = 5,
                                .distanceDriven = 8000,
                                .quarterMileBestTime = 12.345f};
    save["profile"]["statistics"] = ToJson(statistics);
    // The statistics go in through a saved profile, which replaces the whole one in use; the tally
    // is therefore set after it, and the career share is read last.
    Hosted<SaveManager>().ReplaceProfile({save, "test"});
    HostedProfile().SetSeasonTally(0, {.ladderWins = 2});
    const float share = Profile().GetCareerProgress();

    Play("tap user_btn");
    // The sum of both kinds of race: 7 regular and 2 against other players.
    EXPECT_EQ(Text("total_races"), "9");
    EXPECT_EQ(Text("profile_page/win_count"), "5");
    EXPECT_EQ(Text("distance_driven"), "8.0 km");
    EXPECT_EQ(Text("best_1_4_mile_time"), "12.345 s");
    EXPECT_EQ(Text("career_progress"), Format("%d%%", static_cast<int>(share * 100)));
    const Vec2 ring = Get<ProgressBar>("career_progress_bar")->GetSectorAngles();
    EXPECT_FLOAT_EQ(ring.x, -1.57f);
    // The ring starts at -1.57, a quarter turn back from zero, and sweeps 6.28 times the share: a
    // share of 0.25 would end at 0.
    EXPECT_NEAR(ring.y - ring.x, 6.28f * share, 1e-5);

    // The change of unit is not taken up by switching tabs, which refreshes only the play time.
    // After the screen is opened again, the 8000 m read as 5.0 miles.
    GameSettings::GetInstance().isSpeedFormatKmH = false;
    Play("tap inventory_page_btn; wait 5; tap profile_page_btn");
    EXPECT_EQ(Text("total_play_time"), "0:00:05");
    EXPECT_EQ(Text("distance_driven"), "8.0 km");
    Play("back; tap user_btn");
    EXPECT_EQ(Text("distance_driven"), "5.0 mi");
}

TEST_F(ProfileTabTest, ANewNameNeedsAConnectionAndIsShownAsItWasTyped) {
    Start();
    // No screen is waiting for a name yet, so the driver refuses the command.
    EXPECT_THAT(Refusal("outside name Ada"), HasSubstr("not asking"));
    Play("tap user_btn; outside offline; tap user_name_btn");
    EXPECT_EQ(State(), "NameChangeOffline");

    // A name that was typed and then cancelled must not reach the profile.
    Play("back; outside online; tap user_name_btn; outside name Ada; tap cancel_btn");
    EXPECT_EQ(Profile().GetNickName(), "");
    Play("tap user_name_btn; outside name " + std::string(21, 'x'));
    EXPECT_FALSE(CanTap("ok_btn"));

    // The name looks like a text key and holds a format mark. It has to come through untouched in
    // three places: on the button, in the save that the restart loads, and on the leaderboard.
    Play("outside name $STR_OK %s; tap ok_btn");
    EXPECT_EQ(Text("user_name_btn"), "$STR_OK %s");
    Play("restart; tap leaderboard_btn; wait 2");
    EXPECT_EQ(Text("lower_item/user_name"), "$STR_OK %s");
}

TEST_F(ProfileTabTest, AChildCanNeitherRenameNorLogIn) {
    Start();
    // Logs in as an adult first, so the login status is known to be there before the change to a
    // child hides it.
    Play("tap user_btn; tap fb_login_btn; outside login Ada Ash");
    EXPECT_THAT(Text("fb_status"), HasSubstr("Ada Ash"));
    EXPECT_TRUE(IsShown("user_name_btn/m"));

    Play("back; outside privacy child; tap user_btn; tap user_name_btn");
    EXPECT_EQ(State(), "Profile");
    EXPECT_FALSE(IsShown("user_name_btn/m"));
    EXPECT_FALSE(IsShown("fb_status"));
    EXPECT_TRUE(IsShown("total_races"));
}

TEST_P(ProfileScreenTest, CollectPaysOneLevelAndCollectAllEveryLevelReached) {
    Start();
    const int coinsBefore = Profile().GetSoftCurrency();
    const int firstReward = AchievementInRow(1).GetCurrentReward().currencyAmount;
    // Four levels of the first achievement and one of the second, which makes five payments in
    // all.
    const int allRewards = Reach(AchievementInRow(1), 4) + Reach(AchievementInRow(2), 1);
    const Recorder<AchievementRewardObtainedEvent> obtained(Game::GetInstance());

    Play("tap user_btn; tap achievements_page_btn; tap achievement_1/collect_btn");
    EXPECT_EQ(Text("soft_balance"), Localizer::GetInstance().FormatCurrency(coinsBefore + firstReward));
    // One tap pays one level: the first cup is on, the second still off, and the button stays
    // active for the levels left.
    EXPECT_TRUE(IsShown("achievement_1/1/cup_on"));
    EXPECT_TRUE(IsShown("achievement_1/2/cup_off"));
    EXPECT_TRUE(CanTap("achievement_1/collect_btn"));

    // A finger rests on the second row's button while everything is collected. Its release
    // afterwards must not pay that level a second time, which the sums below would show.
    Play("hold achievement_2/collect_btn; tap collect_all_btn");
    Refusal("release achievement_2/collect_btn");
    // At least five, as playing may bring in other achievements too. The loop therefore counts
    // only the two prepared here, and the balance is checked as a lower bound.
    ASSERT_GE(obtained.events.size(), 5u);
    int paid = 0;
    std::vector<int> levelsOfFirst;
    for (const auto& event : obtained.events) {
        const bool isFirst = event.id == AchievementInRow(1).id;
        if (isFirst) levelsOfFirst.push_back(event.level);
        if (isFirst || event.id == AchievementInRow(2).id) paid += event.reward.currencyAmount;
    }
    // Each level is paid once and in rising order, the single tap's level 0 included.
    EXPECT_THAT(levelsOfFirst, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(paid, allRewards);
    EXPECT_GE(Profile().GetSoftCurrency(), coinsBefore + allRewards);
    EXPECT_TRUE(IsShown("achievement_1/collected"));
    EXPECT_FALSE(IsShown("achievement_1/progr_cont"));
    EXPECT_TRUE(IsShown("achievement_2/in_progress"));
    EXPECT_FALSE(IsShown("collect_all_btn"));
    EXPECT_FALSE(IsShown("achievements_page_btn/promo_corner"));
}

TEST_P(ProfileScreenTest, TheInventoryShowsOwnedCardsAndTheOffersOfAnOpenMarket) {
    Start();
    // Adding a card and removing it again has to leave the inventory as empty as if it had never
    // been owned.
    const UpgradeCard spent{.subsystemType = upgrades::Subsystem::Body, .count = 1};
    Profile().AddBikeUpgradeCards(spent);
    Profile().RemoveBikeUpgradeCards(spent);
    Play("tap user_btn; tap inventory_page_btn");
    EXPECT_TRUE(IsShown("no_cards"));
    EXPECT_TRUE(IsShown("bl_m/locked"));
    EXPECT_FALSE(IsShown("bl_m/timer"));
    // The freemium lobby offers the market from the start, so the strip says what opens it here, not that it is shut.
    EXPECT_THAT(Text("bl_m/locked"), testing::AllOf(HasSubstr("ladder races"), testing::Not(HasSubstr("not open"))));

    Profile().AddBikeUpgradeCards({.subsystemType = upgrades::Subsystem::Nitro, .count = 3});
    HostedProfile().SetSeasonTally(0, {.ladderWins = 8});
    // The screen is opened anew, so that it reads the new cards and the tally.
    Play("back; tap user_btn; tap inventory_page_btn; wait 2");
    const BlackMarketManager& market = BlackMarketManager::GetInstance();
    EXPECT_FALSE(IsShown("no_cards"));
    EXPECT_FALSE(IsShown("bl_m/locked"));
    EXPECT_EQ(Get("inventory_scroll/grid")->GetChildCount(), 1);
    EXPECT_THAT(Text("inventory_scroll/grid"), HasSubstr("x3"));
    // A count of one is not written on the market's cards.
    EXPECT_THAT(Text("bl_m"), testing::Not(HasSubstr("x1")));
    EXPECT_EQ(Text("bl_m/timer"), market.GetRefreshTimeAsString());

    Play("tap bl_m/3/card_btn");
    // The widgets count from 1 and the offers from 0, so card 3 is offer 2.
    EXPECT_TRUE(Session().selectedUpgradeCard == market.GetOfferManager().GetOffer(2));
}

}  // namespace
}  // namespace quartermile
