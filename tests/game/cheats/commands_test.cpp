/*
 * Sends the debug commands to a running game and checks what they change. A table pairs commands
 * with a measurement taken before and after, and fails if a registered command has no row; single
 * tests then cover refusals, limits, skipped time, forced finishes and the tutorial. The last
 * fixture sends all registered commands from several places in both editions and proves after each
 * departure that a race can still be ridden. Cheats are switched on in the constructors, since the
 * options must be set before Start.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "console/rider.h"
#include "game/cheats/cheat.h"
#include "headless/daily/headless_daily_task_manager.h"
#include "headless/data/headless_global_params.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/engine/frame_clock.h"
#include "host/engine/gcc_false_warnings.h"
#include "host/engine/localizer.h"
#include "host/engine/wall_clock.h"
#include "host/services/achievement_manager.h"
#include "host/services/daily_task_manager.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/rewards_helper.h"
#include "host/services/tutorial_keys.h"
#include "support/first_steps_test.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using testing::HasSubstr;

Cheats::CheatParams& Switches() { return Cheats::CheatParams::GetInstance(); }
const GameData& Data() { return GameData::GetInstance(); }
const PlayerStatistics& Stats() { return Profile().GetStatistics(); }
const ObtainedBike& CurrentBike() { return Profile().GetBike(Session().playerBikeId); }
// The whole prestige needed to stand at the beginning of this level, not the points gained within
// it.
int LevelStart(int level) { return GlobalParams::GetInstance().GetTotalPrestigeForLevel(level); }

// Reads the ids from the handlers themselves, so a newly registered command turns up in the tests
// without being listed.
std::set<std::string> RegisteredIds() {
    std::set<std::string> ids;
    for (const auto& [id, handlers] : Cheat::GetInstance().DebugCommandHandlers) ids.insert(id);
    return ids;
}

bool EveryBike(const std::function<bool(const BikeId&)>& holds) {
    // The projection hands the predicate just the id of each bike, which lets lambdas that know
    // nothing of BikeData be passed in.
    return std::ranges::all_of(Data().GetBikes(), holds, &BikeData::bikeId);
}

int LevelsReached(std::string_view achievementId) {
    int reached = 0;
    for (const auto& achievement : AchievementManager::GetInstance().GetAchievements()) {
        // The id is part of the loop condition, so other achievements add nothing, and an unknown
        // id gives 0. Both level 0 and the final level are counted.
        for (int level = 0; achievement->id == achievementId && level <= Achievement::kFinalLevel; ++level) {
            // A level that is reached adds 1, so a command that raises an achievement by one level
            // changes the sum by exactly 1.
            reached += achievement->GetLevelRecord(level).IsReachedBy(achievement->GetCurrentValue());
        }
    }
    return reached;
}

class DebugCommandsTest : public GameTest {
protected:
    DebugCommandsTest() { options_.constants.VERSION_HAS_CHEATS = true; }

    // Counts lines in the log, so just the difference between two calls tells something. Rows add
    // it to the prestige to check both at once: 1000 points and one post make 1001.
    int Posts() const { return CountLogged("PostProfileStatisticToLeaderboard, prestige"); }
    void StartRace() { Play("tap career_btn; tap race_btn"); }
};

// One row of the table: the measurement after the command minus the one before must equal the
// change. A change of 0 states that the command leaves the measured thing alone, and -1 that a
// condition stops being true.
struct Effect {
    std::string id;
    std::function<int()> measure;
    /// For a condition, 1 is that it comes true.
    int change = 1;
    // Runs before the first measurement, so what it changes is not credited to the command.
    std::function<void()> prepare = [] {};
};

TEST_F(DebugCommandsTest, EachCommandHasItsEffect) {
    Start();
    const auto soft = [] { return Profile().GetSoftCurrency(); };
    const auto hard = [] { return Profile().GetHardCurrency(); };
    const auto market = [] { return Profile().GetBlackMarketCurrency(); };
    const auto prestige = [] { return Profile().GetPrestige(); };
    // The commands that add or take levels are expected to end one point into a level. The outer
    // lambda makes a measurement for the given level and keeps the number by value, since it is
    // called long afterwards.
    const auto intoLevel = [](int level) { return [=] { return Profile().GetPrestige() == LevelStart(level) + 1; }; };
    // Whole minutes, reduced to fit an int. The rows compare differences, 60 for an hour and 1440
    // for a day.
    const auto minutes = [] { return static_cast<int>(WallClock::GetInstance().Now() / 60 % 1'000'000); };
    const auto isFull = [](const BikeId& id) { return GasolineManager::GetInstance().IsTankFull(id); };
    const auto isMaxed = [](const BikeId& id) { return LevelHelper::IsAllMax(Profile().GetBike(id).bikeUpgrades); };
    // One decimal digit for each counter.
    const auto regularRaces = [] {
        // A win moves all three counters and changes this by 111. A race that is lost is counted
        // and finished but not won, which gives 110.
        return 100 * Stats().racesCount + 10 * Stats().finishedRacesCount + Stats().winCountRegular;
    };
    const auto pvpRaces = [] {
        return 100 * Stats().pvpRacesCount + 10 * Stats().finishedPvpRacesCount + Stats().winCountPvp;
    };
    const auto season = [] { return Profile().GetCurrentSeasonIndex(); };
    // The ids are padded with spaces to line up, and that padding is part of the id: the command
    // must be sent with exactly the same spaces.
    const auto levelUp = [](const char* id, const char* achievement) {
        return Effect{id, [=] { return LevelsReached(achievement); }};
    };
    const auto chest = [&](const char* id, const CardsDropRule& rule) {
        // The rule is captured by value, because the reference passed to chest may be to a
        // temporary that is gone when the row is measured.
        const auto isShownAndCredited = [this, rule] {
            const auto isOwned = [](const UpgradeCard& card) {
                // Equality works because the row empties the card collection first. A card that
                // was credited twice, or not at all, would give another count.
                return Profile().GetUpgradeCardsCount(card) == card.count;
            };
            return State() == "ChestScene" && Session().cardsDropRule == rule &&
                   Session().generatedChest->cardsRule == rule &&
                   std::ranges::all_of(Session().generatedChest->bikeUpgradeCards, isOwned);
        };
        // The collection is emptied before the measurement, so afterwards the player owns just
        // what the chest gave.
        return Effect{id, isShownAndCredited, 1, [] { Profile().ResetBikeUpgradeCards(); }};
    };
    const auto ruleOf = [](const TrackData& track) {
        // The reward is used without a check, so a track passed in here must have a chest among
        // its rewards.
        return track.reward.GetRewardItemByType(Reward::Type::Chest)->cardsRule;
    };
    SeasonData& firstSeason = CareerData::GetInstance().GetSeason(0);
    // Stands for a bike that is not the current one. Rows on the current bike also look at this
    // one, to show that a command for one bike does not touch the others.
    const BikeId lastBike = Data().GetBikes().back().bikeId;
    // Taken before the first command runs; later rows compare with it to tell an upgraded bike
    // from a reset one.
    const int stockRating = Session().playerBikeRating.rating;
    // Read from the text on the screen, so a row that uses it also fails when the bike has changed
    // but the label was not refreshed.
    const auto shownRating = [&] { return std::stoi(Text("current_bike_rating")); };

    // In one game, so a row may build on those above it.
    const std::vector<Effect> effects{
        levelUp("BIKE COLLECTOR  +1 lvl", "AddBikes"),
        levelUp("NO LIMITS       +1 lvl", "BreakRecordOnHalfMile"),
        levelUp("NO LIMITS       +1 lvl", "BreakRecordOnHalfMile"),
        levelUp("LIGHT SPEED     +1 lvl", "BreakRecordOnQuarterMile"),
        levelUp("BRIGHT LIGHT    +1 lvl", "CollectStars"),
        levelUp("TURF KING       +1 lvl", "CompleteSeason"),
        levelUp("RAGS TO REACHES +1 lvl", "EarnCredits"),
        levelUp("FASHION ICON    +1 lvl", "GetHelmets"),
        levelUp("NITRO STAR      +1 lvl", "GetNitroTrails"),
        levelUp("STUNT DRIVER    +1 lvl", "PerformExtremeNitro"),
        levelUp("FAST AND FAMOUS +1 lvl", "ReachPrestigeLevel"),
        levelUp("RACE ACE        +1 lvl", "WinRaceWithAllPerfectShifts"),
        {"Unlock all achievements",
         [] { return LevelsReached("CompletelyUpgradeBikes") + LevelsReached("BreakRecordOnHalfMile") == 10; }},

        {"Add 100 BMC", market, 100},
        {"Add 1000 BMC", market, 1000},
        {"Add 1000 SC", soft, 1000},
        {"Add 1000000 SC", soft, 1'000'000},
        {"Add 100 HC", hard, 100},
        {"Add 10000 HC", hard, 10'000},
        {"Reset SC", [&] { return soft() == 0 && Text("soft_balance") == "0"; }},
        {"Reset HC", [&] { return hard() == 0 && Text("hard_balance") == "0"; }},

        {"Unlock all trails",
         [] {
             // Unlocked is less than obtained: a separate row further down asks whether the trails
             // belong to the player.
             return std::ranges::all_of(Data().GetNitroEffects(), [](const auto& trail) {
                 return RewardsHelper::GetInstance().IsUnlocked(trail);
             });
         }},
        {"Unlock all helmets",
         [] {
             return std::ranges::all_of(Data().GetHelmets(), [](const auto& helmet) {
                 return RewardsHelper::GetInstance().IsUnlocked(helmet);
             });
         }},
        {"Obtain Selected Bike", [&] { return isFull(lastBike); }, 1,
         [&] { Session().lastInspectedBikeId = lastBike; }},
        {"Unlock All Bikes",
         [] {
             // The count has to equal the cost, so blueprints beyond what a bike needs would fail
             // the row too.
             return EveryBike([](const BikeId& id) {
                 return Profile().GetBlueprint(id).count == Data().GetBlueprintCostForBike(id);
             });
         }},
        {"Obtain All Bikes", [&] { return EveryBike(isFull); }},
        {"Obtain All Bikes", [&] { return Posts() + Profile().GetBlueprint(lastBike).count; }, 0},
        {"Obtain All Helmets",
         [] {
             return std::ranges::all_of(Data().GetHelmets(),
                                        [](const auto& helmet) { return Profile().IsHelmetObtained(helmet.helmetId); });
         }},
        {"Obtain All Nitro Effects",
         [] {
             return std::ranges::all_of(Data().GetNitroEffects(), [](const auto& trail) {
                 return Profile().IsNitroEffectObtained(trail.nitroEffectId);
             });
         }},

        {"Upgrade All Bikes", [&] { return EveryBike(isMaxed) && shownRating() > stockRating; }},
        {"Reset Current Bike Upgrades", [&] { return isMaxed(lastBike) && shownRating() == stockRating; }},
        {"Reset Upgrades All Bikes",
         [&] { return Profile().GetBike(lastBike).bikeUpgrades == LevelHelper::GetMinLevels(); }},
        {"Upgrade Current Bike", [&] { return !isMaxed(lastBike) && shownRating() > stockRating; }},

        {"Drain Fuel Tank",
         [&] { return CurrentBike().currentFuelPoints == 0 && Text("tearing_points").starts_with("0"); }},
        {"Refuel Current Bike",
         [&] { return EveryBike(isFull) && !GasolineManager::GetInstance().IsRefueling(CurrentBike().bikeId); }, 1,
         [] { GasolineManager::GetInstance().AddBike(CurrentBike().bikeId); }},
        {"Refuel All Bikes", [&] { return EveryBike(isFull); }, 1, [&] { Profile().RemoveFuelPoints(lastBike, 1); }},

        {"Reduce 1 level", [&] { return Posts() + prestige(); }, 2},
        {"Add 1 prestige", [&] { return Posts() + prestige(); }, 1},
        {"Add 10 prestige", prestige, 10},
        {"Add 1 level", intoLevel(2)},
        {"Add 10 levels", intoLevel(12)},
        {"Add 100 prestige", prestige, 100},
        {"Reduce 1 level", intoLevel(11)},
        {"Reduce 10 levels", intoLevel(1)},
        {"Add 1000 prestige", [&] { return Posts() + prestige(); }, 1001},
        {"Force to post player entry to leaderboard", [&] { return Posts(); }},

        {"Add PvP Win to stats", pvpRaces, 111},
        {"Add PvP Lose to stats", pvpRaces, 110},
        {"Win 1 race", regularRaces, 111},
        {"Lose 1 race", regularRaces, 110},

        {"RU", [] { return Localizer::GetInstance().GetLocale() == "ru"; }},
        {"EN", [] { return Localizer::GetInstance().GetLocale() == "en"; }},

        chest("Get free box", "box_tutorial"),
        chest("Get special box", "box_special"),
        chest("Get elite box", "box_elite"),
        chest("Get ultimate box", "box_ultimate"),
        chest("Get ladder box", ruleOf(firstSeason.GetLadderTrack(0))),
        chest("Get side job box", ruleOf(firstSeason.GetSideJobTrack())),
        {"Reset All Cards", [] { return Profile().GetBikeUpgradeCardsCount() == 0; }},
        {"Disable Tutorial", [&] { return State() == "Lobby"; }, 1, [] { Switches().Helper.DisableTutorial = false; }},

        {"Win Race", [] { return Switches().Helper.ForcedFinish || Switches().Helper.StarTaskForced; }, 0},
        {"Add Regular Win to current boss", regularRaces, 0},
        {"Add Regular Win to current ladder", [&] { return soft() + HostedProfile().GetSeasonTally(0).ladderWins; }},
        {"Disable Tutorial", [&] { return State() == "Prerace"; }, 0, [&] { StartRace(); }},
        {"Lose Race", regularRaces, 110},
        {"Win Race", regularRaces, 111,
         [&] { Play("until FinishPopUpCommon; wait 10; tap restart_btn; tap skip_btn; wait 5"); }},
        {"Add Regular Win to current boss", [] { return HostedProfile().GetSeasonTally(0).bossWins; }, 1,
         [] { HostedProfile().SetSeasonTally(0, {.ladderWins = 99}); }},
        {"Add Regular Win to current ladder", regularRaces, 0},
        {"Get ladder box", [] { return Profile().GetBikeUpgradeCardsCount(); }, 0},
        {"Unlock next season", season},
        {"Unlock Seasons", [&] { return season() == CareerData::GetInstance().GetSeasonsCount() - 1; }},
        {"Unlock next season", [&] { return season() + Switches().Helper.CurrentSeasonIdx; }, 0},
        {"Unlock All Career",
         [] { return std::ranges::all_of(Profile().GetSeasons(), &progress::Season::AreStarTasksUnlocked); }},

        {"Show/Hide CPU-GPU-Mem", [&] { return IsShown("load_readout"); }, 1,
         [&] { Play("restart; tap settings_btn; tap cheat"); }},
        {"Show/Hide CPU-GPU-Mem", [&] { return IsShown("load_readout"); }, -1},
        {"APPLY CHANGES", [] { return Switches().FreeUpgrades; }, 1, [&] { Play("tap free_upgrades_switch"); }},
        {"RESET ALL GO", [&] { return Switches().FreeUpgrades || Get<ToggleSwitch>("free_upgrades_switch")->IsOn(); },
         -1},

        {"Skip hour", minutes, 60},
        {"Skip day", minutes, 24 * 60},
    };

    // Starts with all registered ids, and each row strikes out its own. What is left at the end is
    // a command that has no row.
    std::set<std::string> untried = RegisteredIds();
    for (const Effect& effect : effects) {
        // The order matters: prepare sets the scene, the first measurement follows it, and just
        // the command lies between the two measurements.
        effect.prepare();
        const int before = effect.measure();
        Play("cheat " + effect.id);
        // Ids occur in several rows, so the message also gives the row's index, worked out from
        // its address within the vector.
        EXPECT_EQ(effect.measure() - before, effect.change) << effect.id << ", row " << &effect - effects.data();
        untried.erase(effect.id);
    }
    EXPECT_THAT(untried, testing::IsEmpty());
}

TEST_F(DebugCommandsTest, OnlyAnExactIdIsSentAndOnlyInABuildWithCheats) {
    Start();
    // The words are right but the padding is not: the registered id has eight spaces before the
    // +1.
    EXPECT_THAT(Refusal("cheat RACE ACE +1 lvl"), HasSubstr("there is no cheat"));
    EXPECT_THAT(Refusal("cheat add 100 bmc"), HasSubstr("there is no cheat"));
    // A refused command leaves the game where it was, and it can still be played.
    EXPECT_TRUE(CanTap("career_btn"));

    // The constant is read when a game starts, so the change takes effect with the second Start.
    options_.constants.VERSION_HAS_CHEATS = false;
    Start();
    EXPECT_THAT(Refusal("cheat Add 100 BMC"), HasSubstr("--cheats"));
    // Holds for both games: neither the wrong ids nor the right one in a build without cheats got
    // as far as the handlers.
    EXPECT_EQ(CountLogged("Debug command received"), 0);
}

TEST_F(DebugCommandsTest, AtTheHighestLevelAddingNeitherPassesItsLastPointNorTakesPrestigeAway) {
    Start();
    const int full = Hosted<HeadlessGlobalParams>().GetHighestPrestige();
    // Each command adds ten levels, so the sum is sure to pass the highest one. With a highest
    // level of 25 the loop would run for 0, 10 and 20 and ask for 30 levels.
    for (int level = 0; level <= GlobalParams::GetInstance().GetMaxDeclaredPrestigeLevel(); level += 10)
        Play("cheat Add 10 levels");
    Play("cheat Add 1000 prestige");
    // Adding by command stops one point short of the highest prestige, even when 1000 more points
    // are asked for.
    EXPECT_EQ(Profile().GetPrestige(), full - 1);

    // The last point is given directly, since the commands do not reach it. From there a command
    // that simply cut the sum to full - 1 would take a point away, and the check below would
    // notice.
    Profile().IncreasePrestige(1);
    Play("tap settings_btn; cheat Add 1 level; cheat Add 1 prestige");
    EXPECT_EQ(Profile().GetPrestige(), full);
}

TEST_F(DebugCommandsTest, ASkippedDayEndsARefuelAndRenewsTheDailyTasks) {
    Start();
    Play("tap settings_btn; cheat Drain Fuel Tank");
    // Draining alone starts no refuel. The bike has to be handed to the manager, or the skipped
    // day would have nothing to finish.
    GasolineManager::GetInstance().AddBike(Session().playerBikeId);
    const int timeToReset = DailyTaskManager::GetInstance().GetTimeToResetInSeconds();
    Play("cheat Skip hour");
    EXPECT_NEAR(DailyTaskManager::GetInstance().GetTimeToResetInSeconds(), timeToReset - 3600, 1);

    Play("cheat Skip day; wait 1");
    // A day is one whole round of the daily reset, so the time left is again what it was after the
    // skipped hour. With 50000 s at first it is 46400 after the hour, and 46400 again a day later.
    // The wider tolerance makes room for the second that is waited.
    EXPECT_NEAR(DailyTaskManager::GetInstance().GetTimeToResetInSeconds(), timeToReset - 3600, 3);
    EXPECT_TRUE(GasolineManager::GetInstance().IsTankFull(Session().playerBikeId));
}

TEST_F(DebugCommandsTest, AForcedFinishIsPaidOnceSetsNoRecordAndIsForgottenByTheNextRace) {
    Start();
    StartRace();
    // Has to exist before the race ends, because it records the events as they are sent.
    const Recorder<PlayerFinishedEvent> finishes(Game::GetInstance());
    const int softBefore = Profile().GetSoftCurrency();
    // Both commands are sent while the race is paused. The first one counts: the race ends as won
    // although a loss was asked for afterwards.
    Play("tap skip_btn; wait 5; tap pause_btn; cheat Win Race; cheat Lose Race");
    EXPECT_TRUE(Switches().Helper.ForcedFinish && Switches().Helper.StarTaskForced);
    EXPECT_FALSE(Switches().InstantWin || Switches().InstantLose);

    // Long enough for both bikes to cross the line after all.
    Play("until FinishPopUpCommon; wait 120");
    // One event in spite of the long wait: a bike that really crosses the line later does not
    // finish the race a second time.
    ASSERT_EQ(finishes.events.size(), 1u);
    EXPECT_TRUE(Race().DidPlayerWin());
    // The forced time must beat the opponent's rated time, or the result would contradict the win.
    EXPECT_LT(Race().playerRaceInfo.raceTime, Race().enemy->ratingInfo.time);
    EXPECT_GT(Profile().GetSoftCurrency(), softBefore);
    // A best time of 0 stands for no record, so the forced time was not stored.
    EXPECT_EQ(Stats().quarterMileBestTime, 0);

    // Leaves the results for a place where career_btn can be tapped, which StartRace needs.
    Play("cheat Disable Tutorial");
    StartRace();
    EXPECT_FALSE(Switches().Helper.ForcedFinish || Switches().Helper.StarTaskForced);
}

TEST_F(DebugCommandsTest, AFakeWinDuringARaceLeavesThatRaceAsItWas) {
    Start();
    StartRace();
    Play("cheat Add Regular Win to current ladder; cheat Add Regular Win to current ladder");
    // Both wins go into the season's tally, while the race under way keeps the track it was
    // started with.
    EXPECT_EQ(HostedProfile().GetSeasonTally(0).ladderWins, 2);
    EXPECT_EQ(CurrentRaceInfo().levelInfo.trackIdx, 0);
}

TEST_F(DebugCommandsTest, DisablingTheTutorialThawsALessonAndSwitchesSavingAndDailyTasksBackOn) {
    options_.skipTutorials = false;
    // Without this and the tutorials there would be nothing for the command to switch back on.
    countsDailyTasks_ = true;
    Start();
    Play("drive");
    // The lesson has stopped time. If it had not, the expectation of a scale of 1 after the
    // command would prove nothing.
    ASSERT_EQ(FrameClock::GetInstance().GetTimeScale(), 0);

    Play("cheat Disable Tutorial");
    EXPECT_EQ(FrameClock::GetInstance().GetTimeScale(), 1);
    EXPECT_TRUE(Hosted<HeadlessDailyTaskManager>().MayShowPopUps());
    // Disabling the tutorial is not passing it: the lesson on the shop does not count as done.
    EXPECT_FALSE(IsTutorialPassed(DoneKey::kShop));

    Play("cheat Add 100 BMC");
    // Read after the command has added its 100, so the comparison after the restart holds only if
    // that amount was saved.
    const int market = Profile().GetBlackMarketCurrency();
    Play("restart");
    EXPECT_EQ(Profile().GetBlackMarketCurrency(), market);
    EXPECT_FALSE(Race().player);
}

class DebugCommandsInFirstStepsTest : public FirstStepsTest {
protected:
    DebugCommandsInFirstStepsTest() { options_.constants.VERSION_HAS_CHEATS = true; }
};
// The tests of this fixture take the edition as their parameter, and this line runs each of them
// once for either.
IN_BOTH_EDITIONS(DebugCommandsInFirstStepsTest);

TEST_P(DebugCommandsInFirstStepsTest, AChestThawsAFrozenLessonWhichThenBeginsAgain) {
    Start();
    Play("drive; tap continue_btn; wait 12");
    ASSERT_EQ(FrameClock::GetInstance().GetTimeScale(), 0);
    Play("cheat Get free box");
    EXPECT_EQ(State(), "ChestScene");
    // The chest scene needs running time. With the scale left at 0 the waits below would get
    // nowhere.
    EXPECT_EQ(FrameClock::GetInstance().GetTimeScale(), 1);

    // The command is sent again while a chest is already on the screen, and the way back from it
    // must still lead to the lesson.
    Play("cheat Get free box; tap Sensor; until ChestPrizePopUp; wait 10; tap garage_btn");
    EXPECT_EQ(State(), "ActionPhase");
    // Back in the race the lesson stands at its starting point again, and does not go on from
    // where it was frozen.
    EXPECT_EQ(Point(), "StartingPhaseTutorialPoint");
    PlayTo("");
}

TEST_P(DebugCommandsInFirstStepsTest, AChestLeadsBackIntoTheTutorialWhichCanStillBeFinished) {
    // Four places spread over the tutorial. Each gets a game of its own, so what one chest leaves
    // behind cannot help or hinder the next.
    for (const char* point : {"GachaTutorialPoint", "UpgradeStep2FtueTutorialPoint", "CareerStep4FtueTutorialPoint",
                              "GarageStep4FtueTutorialPoint"}) {
        SCOPED_TRACE(point);
        Start();
        PlayTo(point);
        Play("cheat Get free box; tap Sensor; until ChestPrizePopUp; wait 10; tap garage_btn; wait 1");
        // A failure to get through is recorded without leaving the loop, so the remaining points
        // are still tried.
        EXPECT_NO_THROW(PlayTo(""));
        EXPECT_TRUE(IsTutorialPassed(DoneKey::kBossAndBikePurchasingStep));
        // Saving is held back during the tutorial, so this shows that its end was really reached
        // and not just marked.
        EXPECT_TRUE(Hosted<SaveManager>().IsProfileSavingEnabled());
        EXPECT_TRUE(IsShown("settings_btn"));
    }
}

TEST_P(DebugCommandsInFirstStepsTest, AWonCareerEndsTheTutorial) {
    Start();
    PlayTo("UpgradesTutorialPoint");
    Play("cheat Unlock All Career");
    // The command came in the middle of a lesson, which is finished in the usual way before the
    // end of the tutorial is looked for.
    PassPoint();
    Play("wait 1");
    EXPECT_TRUE(IsTutorialPassed(DoneKey::kBossAndBikePurchasingStep));
    EXPECT_TRUE(IsShown("settings_btn"));
}

class DebugCommandsAnywhereTest : public EditionTest {
protected:
    DebugCommandsAnywhereTest() { options_.constants.VERSION_HAS_CHEATS = true; }

    /// The commands pile up in one game until one of them leaves the place; each such game is then played on.
    void SendEveryCommand(std::string_view wayThere) {
        Start();
        // Copied once, so the loop does not walk through the live handlers while new games are
        // started inside it.
        const std::set<std::string> ids = RegisteredIds();
        Play(wayThere);
        const std::string place = State();
        for (const std::string& id : ids) {
            SCOPED_TRACE(id);
            // Noted before each command, since a command can leave the screen as it is and still
            // move the tutorial on.
            const std::string point = driver_->GetStatus().tutorial;
            Play("cheat " + id + "; wait 0.05");
            // Nothing has moved, so the next command is sent in the same game, on top of the
            // effects of the earlier ones. If the second of three commands leaves the place, that
            // game has had two of them when it is played on, and the third goes to a new one.
            if (State() == place && driver_->GetStatus().tutorial == point) continue;
            // A FAIL inside PlayOn returns from PlayOn alone. The macro makes it end this loop as
            // well.
            ASSERT_NO_FATAL_FAILURE(PlayOn());
            Start();
            Play(wayThere);
        }
        // The last game has not been played on yet. It carries the commands that piled up since
        // the last departure, and it too must lead to a race.
        PlayOn();
    }

    /// Takes the way forward from any screen, until a race has been ridden to its results.
    void PlayOn() {
        // The order is a ranking: where several of these can be tapped, the first in the list is
        // taken. Buttons that go forward come before those that close or go back to the garage.
        constexpr const char* kWaysOn[]{"continue_btn", "ok_btn",      "forward_btn",  "race_anyway_btn", "race_btn",
                                        "race_btn_pre", "upgrade_btn", "redirect_btn", "side_job_race",   "career_btn",
                                        "close_btn",    "garage_btn",  "Sensor"};
        // One of the commands drains the tank, and without fuel no race could be started.
        Play("cheat Refuel Current Bike");
        // Some commands add finished races to the statistics, so a number above 0 does not prove a
        // ride. Just one that grows from here on does.
        const int racesBefore = Stats().finishedRacesCount;
        std::string trail;
        // The limit ends a walk that goes round in circles. The states passed on the way are
        // collected for the message of the failure.
        for (int step = 0; step < 40; ++step) {
            // Both are needed: the results screen may be the one the walk began on, and the count
            // may grow before the results are shown.
            if (State() == "RaceResults" && Stats().finishedRacesCount > racesBefore) return;
            QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN
            trail += " " + State();
            QUARTERMILE_GCC_FALSE_WARNING_END
            if (IsThereARaceToRide()) Play("drive");
            // Searched after the ride, so the buttons are those of the screen the race has led to.
            const auto wayOn = std::ranges::find_if(kWaysOn, [this](const char* id) { return CanTap(id); });
            if (wayOn != std::end(kWaysOn)) {
                driver_->Tap(*wayOn);
            } else if (!IsThereARaceToRide()) {
                // Going back is the last resort, when no known button can be tapped and there is
                // no race to ride.
                driver_->Back();
            }
            Play("wait 1");
        }
        FAIL() << "no race could be ridden:" << trail;
    }
};
IN_BOTH_EDITIONS(DebugCommandsAnywhereTest);

TEST_P(DebugCommandsAnywhereTest, InTheLobby) { SendEveryCommand(""); }

TEST_P(DebugCommandsAnywhereTest, InARace) {
    // The parts marked freemium and premium are for one edition each, because the button that
    // starts the race has another id there. The wait lets the riding begin before the first
    // command.
    SendEveryCommand("tap career_btn; freemium: tap race_btn; premium: tap race_btn_pre; tap skip_btn; wait 4");
}

TEST_P(DebugCommandsAnywhereTest, InAPopup) {
    // The same way into the race, but back is pressed at once, so the commands arrive while a
    // popup lies over it.
    SendEveryCommand("tap career_btn; freemium: tap race_btn; premium: tap race_btn_pre; tap skip_btn; back");
}

TEST_P(DebugCommandsAnywhereTest, InAFrozenLesson) {
    // Must be set before SendEveryCommand, which starts the games itself and starts another after
    // each departure.
    options_.skipTutorials = false;
    SendEveryCommand("drive; tap continue_btn; wait 12");
}

}  // namespace
}  // namespace quartermile
