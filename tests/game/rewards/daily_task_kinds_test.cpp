/*
 * Checks which host events advance each kind of daily task, and how the player's progress decides
 * whether a kind is feasible. The counting tests stage a race of one track type, feed the same
 * events to a fresh task of every pooled kind and compare the results as one whole map, so a kind
 * that counts when it should not fails just like one that stays still. The feasibility tests
 * change the profile step by step and edit a running set of expected ids, so their steps cannot be
 * reordered.
 */
#include <map>
#include <set>

#include "game/rewards/daily_tasks/daily_task_factory.h"
#include "game/rewards/daily_tasks/economy_kinds.h"
#include "headless/host_events.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/services/career_data.h"
#include "host/services/chest_generator.h"
#include "host/services/gasoline_manager.h"
#include "host/services/purchase_events.h"
#include "support/daily_test.h"

namespace quartermile {
namespace {

using Counts = std::map<std::string, int>;
using Ids = std::set<std::string>;
using Quality = GearBox::ShiftQuality;
using upgrades::Subsystem;

const std::string kNarrow = "WinRacesWithLessThanHalfSecondDifference";
const std::string kWide = "WinRacesWithMoreThan1SecondDifference";

class DailyTaskKindsTest : public DailyTest {
protected:
    /// How a fresh task of every kind stands after these events in a race of this type; those at 0 are left out.
    template <class... Events>
    static Counts Counted(TrackType type, Events... events) {
        Stage(type, {}, true);
        Counts counts;
        for (const DailyTaskSlot slot : kDailyTaskSlots) {
            for (const auto& kind : DailyTaskFactory::GetInstance().GetPool(slot)) {
                // A target of its own keeps each task's count free of the other kinds and of the
                // order in which the pools are walked.
                EventTarget target;
                const auto task = kind.CreateDailyTask(kind.id, "", "", {}, 10'000, {});
                task->Subscribe(target);
                (target.Dispatch(events), ...);
                if (task->GetExecutionCount() > 0) counts[kind.id] = task->GetExecutionCount();
            }
        }
        return counts;
    }

    // The result of Find is dereferenced unchecked, so the id must already be registered.
    static bool IsFeasible(std::string_view id, int needed) {
        return DailyTaskFactory::GetInstance().Find(id)->IsAvailable(needed);
    }

    // Asks for a single execution, so a kind is missing only if not even that much can be done.
    // Kinds pooled under other slots do not appear, whatever their state.
    static Ids FeasibleOnce() {
        Ids ids;
        for (const DailyTaskSlot slot : {DailyTaskSlot::Career, DailyTaskSlot::Metagame}) {
            for (const auto& kind : DailyTaskFactory::GetInstance().GetPool(slot)) {
                if (kind.IsAvailable(1)) ids.insert(kind.id);
            }
        }
        return ids;
    }

    const PlayerFinishedEvent won_{{.isWinner = true}};
    const PlayerFinishedEvent lost_{};
};

TEST_F(DailyTaskKindsTest, AFinishCountsByTheKindOfRaceAndItsOutcome) {
    EXPECT_EQ(Counted(TrackType::Normal, won_, lost_), (Counts{{"PlayCareerRaces", 2},
                                                               {"PlayLadderRaces", 2},
                                                               {"WinCareerRace", 1},
                                                               {"WinLadderRaces", 1},
                                                               {"WinWithoutNitro", 1}}));
    EXPECT_EQ(Counted(TrackType::Boss, won_, lost_),
              (Counts{{"BeatBoss", 1}, {"PlayCareerRaces", 2}, {"WinCareerRace", 1}, {"WinWithoutNitro", 1}}));
    // The loss in the middle resets the row: 1 after the first win, 0 after the loss, 1 after the
    // last win. WinGrindRaces keeps both wins.
    EXPECT_EQ(Counted(TrackType::SideJob, won_, lost_, won_), (Counts{{"PlayCareerRaces", 3},
                                                                      {"WinCareerRace", 2},
                                                                      {"WinGrindRaces", 2},
                                                                      {"WinGrindRacesInRow", 1},
                                                                      {"WinWithoutNitro", 2}}));
    for (const TrackType type : {TrackType::StarTask, TrackType::TestRide}) {
        EXPECT_EQ(Counted(type, won_), (Counts{{"WinWithoutNitro", 1}}));
    }
}

TEST_F(DailyTaskKindsTest, OnlyALostSideJobBreaksTheRowAndNotOnceItIsComplete) {
    // Dealt one win short, with 1 of 2 done, so the next side job won completes it.
    Deal({{"WinGrindRacesInRow", Gold(1), 2, {1, false}}});
    Lose(TrackType::Normal, {});
    EXPECT_EQ(Task(DailyTaskSlot::Career).GetExecutionCount(), 1);

    Play("wait 15; tap forward_btn");
    Win(TrackType::SideJob, {});
    // The same loss that would reset an unfinished row arrives after completion, and the count
    // must stay at 2.
    Hosted<RewardEvents>().Dispatch(PlayerFinishedEvent{});
    EXPECT_TRUE(Task(DailyTaskSlot::Career).IsCompleted());
    EXPECT_EQ(Task(DailyTaskSlot::Career).GetExecutionCount(), 2);
}

TEST_F(DailyTaskKindsTest, APerfectLaunchIsNoShiftAndADownShiftIsOne) {
    const auto ride = [](TrackType type) {
        using Shift = GearBoxShiftBeginEvent;
        // A shift out of gear 0 is a launch: of the two, only the perfect one counts, which gives
        // 1 start. Of the other three, 1 to 2 is merely good, while 2 to 3 and 3 to 2 are perfect,
        // which gives 2 shifts.
        return Counted(type, Shift{0, 1, Quality::Perfect}, Shift{0, 1, Quality::Good}, Shift{1, 2, Quality::Good},
                       Shift{2, 3, Quality::Perfect}, Shift{3, 2, Quality::Perfect});
    };
    Counts counts{{"PerformPerfectShiftsInCareer", 2}, {"PerformPerfectStartsInCareer", 1}};
    EXPECT_EQ(ride(TrackType::SideJob), counts);
    counts.insert({{"PerformPerfectShiftsInLadderOrBoss", 2}, {"PerformPerfectStartsInLadderOrBoss", 1}});
    EXPECT_EQ(ride(TrackType::Boss), counts);
    EXPECT_EQ(ride(TrackType::StarTask), Counts{});
}

TEST_F(DailyTaskKindsTest, AnyNitroSpoilsOneRaceAndOnlyExtremeNitroCounts) {
    using Countdown = CountdownStateChangedEvent;
    EXPECT_EQ(Counted(TrackType::Normal, NitroActivatedEvent{false}, NitroActivatedEvent{true}),
              (Counts{{"UseExtremeNitroInCareer", 1}}));
    // A countdown that is only activated does not clear the nitro used before it, so this win
    // stays spoiled. The extreme nitro adds nothing either, as a star task is no career race.
    EXPECT_EQ(Counted(TrackType::StarTask, NitroActivatedEvent{true}, Countdown{CountdownState::Activated}, won_),
              Counts{});
    // The first win is spoiled by the nitro. The finished countdown then begins a new race, and
    // the second win counts.
    EXPECT_EQ(Counted(TrackType::StarTask, NitroActivatedEvent{}, won_, Countdown{CountdownState::Finished}, won_),
              (Counts{{"WinWithoutNitro", 1}}));
}

// A lead of up to 0.5 s is narrow and one from 1 s is wide. Leads of 0.501 and 0.999 s fall
// between the two and count for neither, and in the last row the opponent is ahead.
TEST_F(DailyTaskKindsTest, BothMarginsIncludeTheirBoundary) {
    // As floats, the first difference is above 0.5 and the second below 1.
    const std::tuple<float, float, Counts> races[]{{15.7f, 16.2f, {{kNarrow, 1}}},
                                                   {15.3f, 16.3f, {{kWide, 1}}},
                                                   {15.0f, 15.501f, {}},
                                                   {15.0f, 15.999f, {}},
                                                   {15.0f, 14.9f, {}}};
    for (const auto& [mine, theirs, counts] : races) {
        Race().playerRaceInfo.raceTime = mine;
        EXPECT_EQ(Counted(TrackType::TestRide, OpponentFinishedEvent{{theirs < mine, theirs}}), counts) << theirs;
    }
}

TEST_F(DailyTaskKindsTest, TheEconomyKindsCountGainsAndTheComboCompletions) {
    using Change = CurrencyAmountChangedEvent;
    using enum Reward::Type;
    // Only gains of soft currency add up, 300 + 800 = 1100; the 500 spent is not subtracted and
    // the hard currency is ignored. Of the two task updates, only the one flagged true advances
    // the combo.
    EXPECT_EQ(Counted(TrackType::Normal, Change{SoftCurrency, 300}, Change{SoftCurrency, -500}, Change{HardCurrency, 7},
                      Change{SoftCurrency, 800}, ChestOpenedEvent{}, BikeRefuelStartedEvent{}, SubsystemUpgradedEvent{},
                      DailyTaskUpdatedEvent{"any", false}, DailyTaskUpdatedEvent{"any", true}),
              (Counts{{"Combo", 1}, {"GainCoins", 1100}, {"OpenBoxes", 1}, {"PerformUpgrade", 1}, {"RefuelBike", 1}}));
}

TEST_F(DailyTaskKindsTest, TheCareerDecidesWhichKindsAreFeasible) {
    Ids ids{"PerformPerfectShiftsInLadderOrBoss",
            "PerformPerfectStartsInLadderOrBoss",
            "PlayLadderRaces",
            "WinCareerRace",
            "WinLadderRaces",
            "GainCoins",
            "OpenBoxes",
            "PerformUpgrade",
            "RefuelBike",
            kNarrow};
    EXPECT_EQ(FeasibleOnce(), ids);

    Profile().UpgradeBikeSubsystem(Session().playerBikeId, Subsystem::Nitro);
    HostedProfile().SetSeasonTally(0, {.ladderWins = 8});
    ids.insert({"BeatBoss", "WinGrindRaces", "WinGrindRacesInRow", "WinWithoutNitro"});
    EXPECT_EQ(FeasibleOnce(), ids);

    // Feasibility can also be lost as the career advances: unlocking this season brings in three
    // kinds but takes out BeatBoss, so the set is both reduced and extended.
    HostedProfile().SetSeasonTally(1, {.unlocked = true});
    ids.erase("BeatBoss");
    ids.insert({"PlayCareerRaces", "UseExtremeNitroInCareer", kWide});
    EXPECT_EQ(FeasibleOnce(), ids);

    const int lastSeason = CareerData::GetInstance().GetSeasonsCount() - 1;
    HostedProfile().SetSeasonTally(lastSeason, {.unlocked = true, .ladderWins = 99, .bossWins = 99});
    // With the last season's ladder and boss wins far up, the kinds that need such races left to
    // run are gone, and the perfect launches and shifts of the career at large take the place of
    // their ladder or boss counterparts.
    EXPECT_EQ(FeasibleOnce(), (Ids{"PerformPerfectShiftsInCareer", "PerformPerfectStartsInCareer",
                                   "UseExtremeNitroInCareer", "WinGrindRaces", "WinGrindRacesInRow", "WinWithoutNitro",
                                   "GainCoins", "OpenBoxes", "PerformUpgrade", "RefuelBike", kNarrow, kWide}));
}

TEST_F(DailyTaskKindsTest, AKindIsFeasibleUpToWhatIsLeftToDo) {
    EXPECT_EQ(DailyTaskFactory::GetInstance().GetDailyTaskUIInfo("UpgradeEngine"), nullptr);
    Require(LoadSubsystemUpgradeDailyTasks);
    EXPECT_EQ(Counted(TrackType::Normal, SubsystemUpgradedEvent{Subsystem::Intake}),
              (Counts{{"PerformUpgrade", 1}, {"UpgradeIntake", 1}}));

    // The tally leaves 2 ladder races and 1 boss to beat. That allows 3 perfect starts, one for
    // each race, and 12 perfect shifts, or four for each.
    const progress::Season& season = Profile().GetSeason(0);
    HostedProfile().SetSeasonTally(
        0, {.ladderWins = season.GetLadderTracksCount() - 2, .bossWins = season.GetBossTracksCount() - 1});
    Profile().AddBike({.bikeId = "errand"});
    // This one upgrade is no longer left to do, which is why the engine's limit below is 11 while
    // the untouched body has 12.
    Profile().UpgradeBikeSubsystem("errand", Subsystem::Engine);

    const Counts most{{"PerformPerfectShiftsInLadderOrBoss", 12},
                      {"PerformPerfectStartsInLadderOrBoss", 3},
                      {"PlayLadderRaces", 2},
                      {"WinCareerRace", 2},
                      {"WinLadderRaces", 2},
                      {"PerformUpgrade", 71},
                      {"UpgradeEngine", 11},
                      {"UpgradeBody", 12}};
    for (const auto& [id, count] : most) {
        // Checking both the limit and one above it pins the exact value, where either check alone
        // would accept a range.
        EXPECT_TRUE(IsFeasible(id, count)) << id;
        EXPECT_FALSE(IsFeasible(id, count + 1)) << id;
    }
}

}  // namespace
}  // namespace quartermile
