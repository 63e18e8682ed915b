/*
 * Checks the lobby of both editions: the market strip with its offers and timers, the carousel
 * that shares its place with more games, the content download and the corners that flag news.
 * Scripts given to Play() move time with "wait" and cut or restore the connection with "outside".
 * The market strip of the premium lobby and the corners are settled as the lobby loads, so tests
 * that change the profile call Reload() before they expect to see it.
 */
#include <map>

#include "headless/online/headless_dlc_manager.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/services/achievement_manager.h"
#include "host/services/black_market_manager.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/sprites_storage.h"
#include "support/game_test.h"
#include "ui/profile/profile_state.h"

namespace quartermile {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LobbyTest : public GameTest {
protected:
    // The option must be set before Start(), and it stays set for later starts within the same
    // test.
    void StartPremiumWithoutContent() {
        options_.constants.dlcPreinstalled = false;
        Start(Edition::Premium);
    }

    static void UnlockMarket() {
        // Opens seasons from the first on, with their ladders fully won, until the market reports
        // itself unlocked. No season number is fixed here, so the loop ends only through that
        // report, and the game must already be running.
        for (int season = 0; !BlackMarketManager::GetInstance().IsUnlocked(); ++season) {
            const int ladderRaces = Profile().GetSeason(season).GetLadderTracksCount();
            HostedProfile().SetSeasonTally(season, {.unlocked = true, .ladderWins = ladderRaces});
        }
    }

    /// Loads the lobby again, as a finished download does.
    void Reload() {
        GameLogic::EmitTrigger("Trigger.ContentDownloaded");
        driver_->RunFrames(1);
    }

    // The horizontal place of a carousel tile: 0 is in view, 1 is waiting its turn outside, and
    // values below 0 are on the way out.
    float OffsetOf(std::string_view tile) const { return Get<TransformBox>(tile)->GetFactor().x; }
};

TEST_F(LobbyTest, EachEditionOpensOnItsOwnLobbyUnderTheTopBar) {
    for (const Edition edition : {Edition::Freemium, Edition::Premium}) {
        Start(edition);
        EXPECT_THAT(driver_->GetStatus().layouts, ElementsAre("Lobby", "TopBar"));
        EXPECT_TRUE(CanTap("career_btn"));
        EXPECT_FALSE(IsShown("download_btn"));
        EXPECT_EQ(IsShown("daily_tasks_btn2"), edition == Edition::Freemium);
        EXPECT_EQ(IsShown("tearing_info"), edition == Edition::Freemium);
    }
}

TEST_F(LobbyTest, FreemiumShowsTheOffersOfALockedMarketAndCountsDown) {
    Start();
    const BlackMarketManager& market = BlackMarketManager::GetInstance();
    ASSERT_FALSE(market.IsUnlocked());

    const std::vector<UpgradeCard>& offers = market.GetOfferManager().GetOffers();
    // Asserted, not just expected, because the loop looks up one child per offer, named "0", "1"
    // and so on.
    ASSERT_EQ(Get("deals/asc")->GetChildCount(), std::ssize(offers));
    for (std::size_t index = 0; index < offers.size(); ++index) {
        const WidgetPtr tile = Get("deals/asc")->RequireChild(std::to_string(index));
        EXPECT_EQ(tile->Require<Picture>("pic")->GetSprite(),
                  Sprites().GetSubsystemSprite(offers[index].subsystemType));
        EXPECT_FALSE(tile->Find("num_cont"));
    }

    const std::string atFirst = Text("timer");
    Play("wait 2");
    EXPECT_NE(Text("timer"), atFirst);
    EXPECT_EQ(Text("timer"), market.GetRefreshTimeAsString());
}

TEST_F(LobbyTest, EveryTimerOfTheMarketIsFilledAsItsScreenIsFirstDrawn) {
    Start();
    UnlockMarket();
    std::map<std::string, std::string> drawn;
    // Declared after the map so that it is destroyed first: its listener writes to the map by
    // reference.
    ListenerGroup listeners;
    // The text is taken at the moment a screen is attached, so a timer that is filled only by a
    // later update would be caught here. The map sorts by layout name, so the expected pairs are
    // alphabetical whatever the order of visits. The first lobby came up before the listener did;
    // its entry is from the way back.
    listeners.Add<ScreenAttachedEvent>(Game::GetInstance(), [&](const ScreenAttachedEvent& event) {
        for (const char* id : {"timer", "time"}) {
            const auto label = event.layout->GetRoot()->Find<TextLabel>(id);
            if (label) drawn[event.layout->layout_name] = label->GetShownText();
        }
    });
    Play("tap black_market_btn; tap refresh_btn; back; back; tap user_btn; tap inventory_page_btn");
    const auto counting = testing::MatchesRegex("[0-9]+:[0-9]{2}:[0-9]{2}");
    EXPECT_THAT(drawn, ElementsAre(Pair("BlackMarketLayout", counting), Pair("BlackMarketRefreshLayout", counting),
                                   Pair("Lobby", counting), Pair("ProfileLayout", counting)));
}

TEST_F(LobbyTest, TheCarouselAlternatesTheMarketAndMoreGames) {
    Start();
    Play("wait 6.9");
    EXPECT_EQ(OffsetOf("bm_transform"), 0);
    EXPECT_EQ(OffsetOf("mg_transform"), 1);

    // At 7.25 seconds the slide is about half done, so it starts near 7 and takes about half a
    // second. By 7.75 it is over, and the market already waits at 1 for its return. The last wait
    // reaches 15.35, past the second slide.
    Play("wait 0.35");
    EXPECT_NEAR(OffsetOf("bm_transform"), -0.5, 0.1);
    EXPECT_NEAR(OffsetOf("mg_transform"), 0.5, 0.1);

    Play("wait 0.5");
    EXPECT_EQ(OffsetOf("bm_transform"), 1);
    EXPECT_NEAR(OffsetOf("mg_transform"), 0, 1e-5);

    Play("wait 7.6");
    EXPECT_NEAR(OffsetOf("bm_transform"), 0, 1e-5);
    EXPECT_EQ(OffsetOf("mg_transform"), 1);
}

TEST_F(LobbyTest, LosingTheConnectionMidSlideLeavesTheMarketInViewUntilItReturns) {
    Start();
    // Taken before the slide is broken off, to show at the end that no extra task was left running
    // by the loss and return of the connection.
    const int tasks = driver_->GetStatus().tasks;

    Play("wait 7.25; outside offline; wait 8");
    EXPECT_FALSE(IsShown("mg_transform"));
    EXPECT_EQ(OffsetOf("bm_transform"), 0);

    Play("outside online; wait 1");
    EXPECT_TRUE(IsShown("mg_transform"));
    EXPECT_EQ(OffsetOf("mg_transform"), 1);
    EXPECT_EQ(driver_->GetStatus().tasks, tasks);

    options_.constants.USE_ZOT_PHD = true;
    Start();
    Play("outside offline");
    EXPECT_TRUE(IsShown("mg_transform"));
}

TEST_F(LobbyTest, PremiumKeepsTheStripOutUntilTheNextLoadWhenTheMarketOpens) {
    Start(Edition::Premium);
    EXPECT_FALSE(IsShown("bm_transform"));

    UnlockMarket();
    // Eight seconds outlast the time after which the carousel would turn, so the strip is shown to
    // stay out, not merely to be late.
    Play("outside offline; outside online; wait 8");
    EXPECT_FALSE(IsShown("bm_transform"));
    EXPECT_EQ(OffsetOf("mg_transform"), 0);

    Reload();
    EXPECT_TRUE(IsShown("bm_transform"));
}

TEST_F(LobbyTest, PremiumDownloadsItsContentOnlyWhileConnected) {
    StartPremiumWithoutContent();
    UnlockMarket();
    Reload();
    // Neither the open market nor a reload is enough while the content is missing.
    EXPECT_FALSE(IsShown("bm_transform"));

    Play("outside offline; tap download_btn");
    EXPECT_FALSE(CanTap("start_download_btn"));
    Play("outside online; tap start_download_btn");

    EXPECT_TRUE(IS_DLC_LOADED());
    EXPECT_EQ(State(), "Lobby");
    EXPECT_FALSE(IsShown("download_btn"));
    EXPECT_TRUE(IsShown("bm_transform"));
}

TEST_F(LobbyTest, PromoCornersFlagNewsAsOfLoading) {
    Start();
    HostedProfile().SetDailyTasksUpdated(false);
    Reload();
    // Set after the load, so the corner must stay hidden until the next one.
    HostedProfile().SetDailyTasksUpdated(true);
    EXPECT_FALSE(IsShown("promo_corner"));
    Reload();
    EXPECT_TRUE(IsShown("daily_tasks_btn2/promo_corner"));

    StartPremiumWithoutContent();
    Achievement& achievement = *AchievementManager::GetInstance().GetAchievements().at(0);
    // Reaching the end value completes the achievement's current level, which is news for the
    // profile button, yet it is flagged only once the content is there.
    achievement.SetCurrentValue(achievement.GetCurrentLevelRecord().endValue);
    Reload();
    EXPECT_FALSE(IsShown("user_btn/promo_corner"));
    Play("tap download_btn; tap start_download_btn");
    EXPECT_TRUE(IsShown("user_btn/promo_corner"));
}

TEST_F(LobbyTest, ItsOwnButtonsAct) {
    Start();
    Play("tap more_games_btn");
    EXPECT_EQ(CountLogged("LinkManager: more games"), 1);

    Play("tap black_market_btn");
    EXPECT_EQ(State(), "BlackMarket");

    // The tap before left for the market, so a new start brings the lobby back.
    Start();
    Play("tap leaderboard_btn");
    EXPECT_EQ(ProfileState::GetInstance().selectedCategory, ProfileCategoryId::Leaderboard);
}

}  // namespace
}  // namespace quartermile
