/*
 * Opens the career screen on prepared progress and checks its pages, dots, selectors, info panel
 * and rewards, together with the race that the session holds. Most tests follow one path:
 * SetProgress, then OpenCareer, then taps, then a look at both widgets and session. The order
 * matters, since the screen is opened on the progress already set. Tests that need unusual seasons
 * start the game on an edited copy of the content.
 */
#include <functional>

#include <nlohmann/json.hpp>

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/sprites_storage.h"
#include "support/career_test.h"
#include "support/temporary_folder.h"
#include "ui/career/career.h"

namespace quartermile {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CareerScreenTest : public CareerTest {
protected:
    /// Starts again on a copy of the content whose list of seasons is edited.
    void StartWithSeasons(const std::function<void(Json& seasons)>& edit) {
        // Works on a copy, so the shipped content stays as it is. The folder must be in the
        // options before Start(), which brings up the game on it.
        content_.CopyShippedContent();
        Json career = Json::parse(content_.Read("data/career.json"));
        edit(career["seasons"]);
        content_.Write("data/career.json", career.dump());
        options_.contentDirectory = content_.GetPath();
        Start();
    }

    // Takes the visible direct children in their order, hidden ones left out. Comparing the whole
    // list therefore also proves that no second state is shown over the expected one.
    std::vector<std::string> PanelStates() const {
        std::vector<std::string> shown;
        for (const WidgetPtr& state : Get("career/info")->GetChildren()) {
            if (state->IsVisible()) shown.push_back(state->GetId());
        }
        return shown;
    }

    /// For each point of a progress row, the mark that it shows.
    std::vector<std::string> Marks(std::string_view row) const {
        std::vector<std::string> marks;
        for (const WidgetPtr& point : Get(row)->GetChildren()) {
            // The entry is added before its children are looked at, so a point that shows nothing
            // still gives an empty string and the list stays in step with the row. Two visible
            // children would give their names run together.
            std::string& mark = marks.emplace_back();
            for (const WidgetPtr& child : point->GetChildren()) mark += child->IsVisible() ? child->GetId() : "";
        }
        return marks;
    }

    static std::string Fraction(int part, std::size_t whole) { return Format("%d/%d", part, whole); }
    static std::string Amount(const Reward& item) {
        return Localizer::GetInstance().FormatCurrency(item.currencyAmount);
    }

    TemporaryFolder content_;
};

TEST_F(CareerScreenTest, TheArrowsMoveThePageTheDotAndTheSessionTogether) {
    OpenCareer();
    Play("tap prev_btn");
    EXPECT_TRUE(IsShown("season_page_0"));
    // On the first page the tap leads nowhere, and the arrow of a freshly opened screen stays
    // open. It is closed only on arriving at an end, as the next test shows.
    EXPECT_TRUE(CanTap("prev_btn"));

    Play("tap next_btn");
    EXPECT_EQ(Session().currentSeasonIdx, 1);
    EXPECT_TRUE(IsShown("dot_clone_1/on") && IsShown("dot_clone_0/off") && !IsShown("dot_clone_0/on"));
    EXPECT_FALSE(CanTap("boss_race_locked"));
    EXPECT_THAT(PanelStates(), ElementsAre("season_closed_state"));

    // Opened anew, the screen takes its page from the session and not from the first season.
    OpenCareer();
    EXPECT_TRUE(IsShown("season_page_1"));
}

TEST_F(CareerScreenTest, ReachingOneEndFreesTheOtherArrow) {
    Play("tap career_btn; tap next_btn; tap prev_btn");
    EXPECT_FALSE(CanTap("prev_btn"));

    // Skipping the pages between makes one tap lead from end to end, as in a career of two seasons.
    const auto career = LayoutCast<CareerLayout>(driver_->FindLayout("CareerLayout"));
    // With 5 seasons this is index 3, from where one tap reaches the last page, index 4. Index 1
    // below is likewise one tap from the first page.
    career->SetCurrentSeason(CareerData::GetInstance().GetSeasonsCount() - 2);
    Play("tap next_btn");
    EXPECT_FALSE(CanTap("next_btn"));
    career->SetCurrentSeason(1);
    Play("tap prev_btn");
    EXPECT_TRUE(CanTap("next_btn"));
}

TEST_F(CareerScreenTest, AStoredSeasonThatDoesNotExistLightsNothingAndStillRacesOnTheShownPage) {
    Session().currentSeasonIdx = 99;
    OpenCareer();
    EXPECT_FALSE(IsShown("on"));
    EXPECT_THAT(PanelStates(), IsEmpty());

    // Index 99 matches no page, so page 0 stays in view. The race has to take its season from that
    // page and not from the session's number.
    Play("tap boss_race_locked; tap ladder_race_opened; tap race_btn");
    EXPECT_EQ(CurrentRaceInfo().levelInfo.seasonIdx, 0);
}

TEST_F(CareerScreenTest, ANewSeasonIsMarkedUntilItIsShownAndAFinishedOneHasAStar) {
    SetProgress({.ladderWins = kAll, .bossWins = kAll});
    OpenCareer();
    EXPECT_EQ(Get<Picture>("dot_clone_0/on")->GetSprite().path, "career/star_on");
    EXPECT_TRUE(IsShown("dot_clone_1/notification"));
    EXPECT_FALSE(IsShown("dot_clone_2/notification"));

    Play("tap next_btn; tap prev_btn");
    EXPECT_FALSE(IsShown("notification"));
    // Showing the page clears the mark for this visit only; when the screen is opened again the
    // mark is back.
    OpenCareer();
    EXPECT_TRUE(IsShown("dot_clone_1/notification"));
}

TEST_F(CareerScreenTest, TheContentPackIsOfferedOnLockedSeasonsUntilItIsDownloaded) {
    // Set before Start(), so that the game comes up without the pack.
    options_.constants.dlcPreinstalled = false;
    Start();
    Play("tap career_btn; tap next_btn");
    EXPECT_TRUE(IsShown("dot_clone_1/download_notification"));
    EXPECT_FALSE(IsShown("dot_clone_0/download_notification"));

    Play("tap download_btn; tap start_download_btn");
    EXPECT_EQ(State(), "Career");
    EXPECT_FALSE(IsShown("download_notification") || IsShown("download_btn"));
}

TEST_F(CareerScreenTest, ShowingAnOpenRaceSetsItUpAndSelectsItAtTheNextVisit) {
    SetProgress({.ladderWins = 8, .bossWins = 1});
    OpenCareer();
    // Tracks count from 0, so after 8 wins the next one has index 8, while the text shows the 8
    // wins themselves.
    EXPECT_EQ(CurrentRaceInfo().levelInfo.trackIdx, 8);
    EXPECT_EQ(Text("opened_state/track_count"), Fraction(8, Season().ladderTracks.size()));
    EXPECT_EQ(Text("opened_state/two_rewards/1"), Amount(Season().GetLadderTrack(8).reward.items[0]));
    EXPECT_TRUE(IsShown("opened_state/2/box"));
    // The race already selected cannot be tapped again; the two selectors change places in this
    // when the boss is tapped.
    EXPECT_FALSE(CanTap("ladder_race_opened"));

    Play("tap boss_race_opened");
    const RewardList& prize = Season().bossTracks[1].reward;
    // The checks below read the first item as hard currency and the second as a blueprint, so the
    // test stops here if the content has another prize.
    ASSERT_EQ(prize.items[0].type, Reward::Type::HardCurrency);
    EXPECT_EQ(CurrentRaceInfo().levelInfo.type, TrackType::Boss);
    EXPECT_EQ(CurrentRaceInfo().levelInfo.trackIdx, 1);
    for (const char* place : {"opened_state", "boss_race_opened"}) {
        EXPECT_EQ(Get<Picture>(Format("%s/currency_icon", place))->GetSprite(), Sprites().GetHardCurrencyIcon());
        EXPECT_EQ(Text(Format("%s/blueprint/bike_name", place)),
                  GameData::GetInstance().GetBikeDisplayForBikeId(prize.items[1].blueprint.bikeId).fullName);
    }
    // The ladder's reward had a box here. It must go when the boss's prize is shown in the same
    // panel.
    EXPECT_FALSE(IsShown("opened_state/2/box"));
    EXPECT_TRUE(CanTap("ladder_race_opened"));
    EXPECT_EQ(Get<ButtonBox>("ladder_race_opened")->GetSwitchState(), ToggleState::Off);

    OpenCareer();
    EXPECT_EQ(Text("opened_state/track_name"), "BOSS");
    EXPECT_FALSE(CanTap("boss_race_opened"));
}

TEST_F(CareerScreenTest, ALockedBossTellsTheWinsLackingAndLeavesTheSetUpAlone) {
    SetProgress({.ladderWins = 1});
    Play("tap career_btn; tap boss_race_locked");
    // The boss's own number of missing wins, read from the profile, so the check follows the
    // content.
    const std::string lacking = std::to_string(Profile().GetSeason(0).GetBossTrack(0).ladderTracksCountToUnlock);
    EXPECT_THAT(PanelStates(), ElementsAre("locked_state"));
    EXPECT_THAT(Text("locked_state/TextArea"), HasSubstr(lacking));
    EXPECT_THAT(Text("boss_race_locked/TextArea"), HasSubstr(lacking));
    // Tapping a locked boss changes the panel only. The ladder race set up on opening stays, and
    // the type remembered for the season does not become Boss.
    EXPECT_EQ(CurrentRaceInfo().levelInfo.type, TrackType::Normal);
    EXPECT_EQ(Session().GetLastPlayedTrackTypeForSeason(0), TrackType::Normal);
}

TEST_F(CareerScreenTest, AWonLadderAndBeatenBossesShowAsPassed) {
    const auto all = [](std::size_t count) { return Fraction(static_cast<int>(count), count); };
    SetProgress({.ladderWins = kAll});
    OpenCareer();
    EXPECT_THAT(PanelStates(), ElementsAre("passed_state"));
    EXPECT_EQ(Text("passed_state/top_default"), "LADDER " + all(Season().ladderTracks.size()));
    EXPECT_EQ(Get<ProgressBar>("ladder_race_passed/ladder_progress")->GetValue(), 1);
    // With no ladder race left to run, nothing is set up and the session's race info is empty.
    EXPECT_FALSE(Session().raceInfo);

    // The ladder is left unfinished on purpose: with ladder and bosses both complete, the star
    // tasks would take their place and there would be no boss selector to tap.
    SetProgress({.ladderWins = 1, .bossWins = kAll});
    OpenCareer();
    Play("tap boss_race_passed");
    EXPECT_EQ(Text("passed_state/top_default"), "BOSS " + all(Season().bossTracks.size()));
}

TEST_F(CareerScreenTest, FiveBossesGetFivePointsOfWhichTheBeatenShow) {
    StartWithSeasons([](Json& seasons) {
        Json& bosses = seasons[0]["bosses"];
        // The copies pay coins in place of the blueprints of a bike that is already complete.
        while (bosses.size() < 5) {
            bosses.push_back(Json(bosses.back()));
            bosses.back()["reward"][1] = {{"SoftCurrency", 100}};
        }
    });
    SetProgress({.ladderWins = kAll, .bossWins = 3});
    OpenCareer();

    std::vector<std::string> points;
    for (const WidgetPtr& point : Get("boss_race_opened/boss_progress")->GetChildren()) {
        // Hidden points are listed too, without the suffix, so the list checks both how many
        // points there are and which of them show.
        points.push_back(point->GetId() + (point->IsVisible() ? " beaten" : ""));
    }
    EXPECT_THAT(points, ElementsAre("1 beaten", "2 beaten", "3 beaten", "4", "5"));
}

TEST_F(CareerScreenTest, OnlyTheFirstSeasonsSideJobWaitsForEightLadderWins) {
    SetProgress({.ladderWins = 7});
    // The second season is merely unlocked and has no ladder win, yet its side job can be tapped.
    SetProgress({.unlocked = true}, 1);
    OpenCareer();
    EXPECT_FALSE(IsShown("side_job_race"));
    Play("tap next_btn");
    EXPECT_TRUE(CanTap("side_job_race"));
}

TEST_F(CareerScreenTest, TheSideJobShowsWhatItsNextWinPays) {
    const Recorder<SideJobSelectedEvent> selections(GameLogic::GetEventTarget());
    SetProgress({.ladderWins = 8, .sideJobWins = 1});
    Play("tap career_btn; tap side_job_race");
    // With one win behind it, the side job's next win is the second, so it pays the item at index
    // 1. The marks agree: one passed, one active, one still inactive.
    const std::string pay = Amount(Season().sideJobTrack.reward.items[1]);
    EXPECT_EQ(Text("rewards_card"), pay);
    EXPECT_EQ(Text("rewards/side_job"), pay);
    EXPECT_THAT(Marks("side_job_progress_3"), ElementsAre("passed", "active", "inactive"));
    EXPECT_EQ(CurrentRaceInfo().levelInfo.type, TrackType::SideJob);

    // Also once the star tasks have taken the place of ladder and boss, the side job stays selected.
    SetProgress({.ladderWins = kAll, .bossWins = kAll, .sideJobWins = 2});
    OpenCareer();
    EXPECT_EQ(Text("rewards_card"), "1 Chest");
    EXPECT_EQ(Text("rewards/side_job"), "1 Chest");
    EXPECT_THAT(Marks("side_job_progress_3"), ElementsAre("passed", "passed", "active"));
    // Reopening the screen with the side job already selected must not announce the selection
    // again; the single event is that of the tap.
    EXPECT_EQ(selections.events.size(), 1u);
}

TEST_F(CareerScreenTest, StarTasksReplaceLadderAndBossAndShowTheNextStarsPrize) {
    // There is one prize for each star, so the number of prizes is also the number of stars to
    // win.
    const std::size_t total = Profile().GetSeason(0).GetStarTask().starRewards.size();
    SetProgress({.ladderWins = kAll, .bossWins = kAll, .stars = {{2, 1, 1}}});
    OpenCareer();
    EXPECT_FALSE(IsShown("selectors/ladder") || IsShown("selectors/boss"));
    EXPECT_THAT(PanelStates(), ElementsAre("opened_star_tasks"));
    // The stars of the tracks are added up: 2 + 1 + 1 = 4. In the row of marks below, the first
    // point shows none of its children, which gives the empty string.
    EXPECT_EQ(Text("star_tasks_opened/track_count"), Fraction(4, total));
    EXPECT_EQ(Text("current_track"), "4");
    EXPECT_THAT(Marks("star_tasks_progress"), ElementsAre("", "active", "inactive"));

    SetProgress({.ladderWins = kAll, .bossWins = kAll, .stars = {{kAll, kAll, kAll}}});
    OpenCareer();
    EXPECT_TRUE(IsShown("star_tasks_passed"));
    EXPECT_THAT(PanelStates(), ElementsAre("passed_state"));
}

TEST_F(CareerScreenTest, AStarsPrizeNeverShowsThatOfTheSeasonBefore) {
    StartWithSeasons([](Json& seasons) {
        // The first stars of the three seasons pay a card, a currency and a blueprint. As
        // neighbouring pages differ in kind, anything left over from the page before shows up as a
        // widget that should not be there.
        seasons[0]["starRewards"][0] = {{"UpgradeCard", {{"subsystem", "Nitro"}, {"rarity", "Special"}, {"count", 3}}}};
        seasons[1]["starRewards"][0] = {{"HardCurrency", 5}};
        // The third season's first star takes over the blueprints of the second season's stars.
        seasons[2]["starRewards"][0] = seasons[1]["starRewards"][7];
        seasons[1]["starRewards"][7] = {{"SoftCurrency", 100}};
        seasons[2]["starBlueprint"] = seasons[0]["starBlueprint"];
        seasons[2]["starBlueprintChance"] = 0;
    });
    // All three seasons need ladder and bosses complete, or their pages would show those selectors
    // and not the star tasks.
    for (int season = 0; season < 3; ++season) SetProgress({.ladderWins = kAll, .bossWins = kAll}, season);

    // Only the first season's stars bring a blueprint besides their prizes: the third's never drops.
    Play("tap career_btn");
    EXPECT_TRUE(IsShown("opened_star_tasks/info"));
    Play("tap next_btn");
    EXPECT_FALSE(IsShown("card_reward") || IsShown("currency_reward") || IsShown("opened_star_tasks/info"));
    Play("tap next_btn");
    EXPECT_TRUE(IsShown("opened_star_tasks/card_reward/blueprint"));
    EXPECT_FALSE(IsShown("card_special") || IsShown("opened_star_tasks/info"));

    // Goes back as well, so that the blueprint of the third season must give way to the card of
    // the first.
    Play("tap prev_btn; tap prev_btn");
    EXPECT_EQ(Text("opened_star_tasks/card_reward/quantity"), "3");
    EXPECT_FALSE(IsShown("card_reward/blueprint") || IsShown("card_normal"));
    EXPECT_TRUE(IsShown("opened_star_tasks/info"));
    Play("tap card_special/card_btn");
    EXPECT_EQ(Session().selectedUpgradeCard, Profile().GetSeason(0).GetStarTask().GetActualReward().card);
    // The card's page has now been shown twice. A subscription left from the first time would
    // raise a second trigger for one tap.
    EXPECT_EQ(CountLogged("[STATE] Trigger show_upgrade_card_info"), 1);
}

TEST_F(CareerScreenTest, ASearchFromTheRootFindsTheSelectorsAndThePanelBeforeTheirNamesakes) {
    OpenCareer();
    // A search by bare name gives the first match in the tree, and info also names a widget inside
    // opened_star_tasks. Looking for a known child tells which of the namesakes was found, so the
    // order of the tree matters.
    const WidgetPtr root = driver_->FindLayout("CareerLayout")->GetRoot();
    EXPECT_TRUE(root->Require("boss")->Find("boss_race_opened"));
    EXPECT_TRUE(root->Require("info")->Find("opened_state"));
}

TEST_F(CareerScreenTest, LeavingRemovesEveryListenerAlsoWhileTheScreenIsStillHeld) {
    SetProgress({.ladderWins = kAll, .bossWins = kAll, .stars = {{1, 0, 0}}});
    const int listeners = driver_->GetStatus().listeners;
    OpenCareer();
    // The pointer keeps the layout alive after the state is left. Its destructor cannot have run
    // when the listeners are counted, so leaving the screen has to remove them itself.
    const LayoutPtr held = driver_->FindLayout("CareerLayout");
    Play("back");
    EXPECT_EQ(driver_->GetStatus().listeners, listeners);
}

}  // namespace
}  // namespace quartermile
