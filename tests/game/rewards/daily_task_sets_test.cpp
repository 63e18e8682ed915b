/*
 * Checks how a day's set of tasks is drawn and how its needed counts and rewards grow with the
 * player's milestone. GenerateNewDailyTasks takes yesterday's set, to avoid repeating its kinds,
 * and reads the registered kinds, the clock and the profile from shared state. The tests therefore
 * steer it by trimming the factory, advancing the clock or raising season tallies before they call
 * it.
 */
#include "game/rewards/daily_tasks/daily_task_sets.h"

#include <set>

#include "game/rewards/daily_tasks/daily_task_factory.h"
#include "game/rewards/definitions.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/engine/wall_clock.h"
#include "host/services/game_data.h"
#include "support/daily_test.h"

namespace quartermile {
namespace {

using enum DailyTaskSlot;

class DailyTaskSetsTest : public DailyTest {
protected:
    /// Leaves only these kinds registered.
    static void KeepOnly(const std::vector<std::string>& ids) {
        DailyTaskFactory& factory = DailyTaskFactory::GetInstance();
        // The exchange empties the shared factory, and the chosen records are copied back from the
        // old one. Each id must still be registered, so a second call can pick only from what the
        // first one kept.
        const DailyTaskFactory all = std::exchange(factory, {});
        for (const std::string& id : ids) factory.Register(*all.Find(id));
    }

    // A multiset shows a kind dealt twice as a count of 2, and an empty slot appears as an empty
    // id.
    static std::multiset<std::string> IdsOf(const DailyTaskSet& set) {
        std::multiset<std::string> ids;
        for (const auto& task : set) ids.insert(task ? task->id : "");
        return ids;
    }
};

TEST(NeededExecutionCountTest, GrowsOrShrinksToItsLimitAndRoundsHalvesUp) {
    struct Case {
        double start, step, limit;
        int milestone, count;
    };
    // At milestone 3, 3 + 0.5 * 3 = 4.5 becomes 5; at milestone 10 the sum of 8 is held at the
    // limit of 6. With a negative step the limit is a floor: 5 - 10 would be -5 but stays at 2.
    for (const Case& each : {Case{3, 0.5, 6, 0, 3}, Case{3, 0.5, 6, 3, 5}, Case{3, 0.5, 6, 10, 6}, Case{5, -1, 2, 2, 3},
                             Case{5, -1, 2, 10, 2}, Case{1, -0.25, 0, 1, 0}, Case{1, 0.7, 9, 5, 5}}) {
        const Definition definition("kind", {{"NeededExecutionCount_StartValue", each.start},
                                             {"NeededExecutionCount_Step", each.step},
                                             {"NeededExecutionCount_Limit", each.limit}});
        EXPECT_EQ(CalculateNeededExecutionCount(definition, each.milestone), each.count) << each.step;
    }
}

TEST_F(DailyTaskSetsTest, EachDayHasThreeFeasibleKindsThatYesterdayLackedAndTheCombo) {
    const DailyTaskFactory& factory = DailyTaskFactory::GetInstance();
    std::multiset<std::string> borrowedFrom;
    DailyTaskSet previous;
    for (int day = 0; day < 200; ++day) {
        WallClock::GetInstance().Advance(86400);
        const DailyTaskSet set = GenerateNewDailyTasks(previous);
        ASSERT_FALSE(IdsOf(set).contains(""));
        EXPECT_EQ(set[Combo]->id, "Combo");
        for (const DailyTaskSlot slot : {Career, Metagame, Multiplayer}) {
            const DailyTask& task = *set[slot];
            EXPECT_EQ(IdsOf(set).count(task.id), 1u);
            EXPECT_FALSE(IdsOf(previous).contains(task.id));
            EXPECT_TRUE(factory.Find(task.id)->IsAvailable(task.neededExecutionCount));
        }
        // The multiplayer slot borrows its kinds, so the slot named in the kind's own definition
        // tells where this one came from.
        borrowedFrom.insert(RequireEntityByName(set[Multiplayer]->id).GetString("Slot"));
        previous = set;
    }
    // An even choice between two slots gives about 100 of 200 days. The spread of such a draw is
    // about 7, so a margin of 25 leaves room for chance.
    EXPECT_NEAR(static_cast<double>(borrowedFrom.count("Career")), 100, 25);
}

TEST_F(DailyTaskSetsTest, ASlotWithoutCandidatesBorrowsOrStaysEmpty) {
    using testing::UnorderedElementsAre;
    const DailyTaskFactory all = DailyTaskFactory::GetInstance();

    KeepOnly({"GainCoins", "OpenBoxes", "RefuelBike", "Combo"});
    // A copy of a working record under an id that has no definition. It is registered like the
    // others but must not be drawn.
    DailyTaskFactory::Record undefined = *all.Find("GainCoins");
    undefined.id = "Undefined";
    DailyTaskFactory::GetInstance().Register(undefined);
    const DailyTaskSet first = GenerateNewDailyTasks({});
    EXPECT_THAT(IdsOf(first), UnorderedElementsAre("GainCoins", "OpenBoxes", "RefuelBike", "Combo"));

    // Yesterday's set used up all three kinds, so three slots stay empty and each logs a line. The
    // combo is exempt from the rule against repeats.
    EXPECT_THAT(IdsOf(GenerateNewDailyTasks(first)), UnorderedElementsAre("", "", "", "Combo"));
    EXPECT_EQ(CountLogged("No daily task is left for slot"), 3);

    DailyTaskFactory::GetInstance() = all;
    KeepOnly({"WinCareerRace", "WinLadderRaces"});
    const DailyTaskSet careerOnly = GenerateNewDailyTasks({});
    // Two kinds cannot fill three slots, and the multiplayer slot is the one that goes without.
    EXPECT_TRUE(careerOnly[Career] && careerOnly[Metagame] && !careerOnly[Multiplayer] && !careerOnly[Combo]);
}

TEST_F(DailyTaskSetsTest, TheMilestoneRaisesCurrencyAndCountsButNotBlueprints) {
    KeepOnly({"GainCoins", "Combo"});
    const DailyTaskSet early = GenerateNewDailyTasks({});
    HostedProfile().SetSeasonTally(0, {.ladderWins = 10});
    const float multiplier = Profile().GetActualRewardMilestone().rewardMultiplier;
    ASSERT_GT(multiplier, 1);

    // This draw is thrown away. If the multiplier built up from call to call, the amount checked
    // below would come out too high.
    GenerateNewDailyTasks({});
    const DailyTaskSet later = GenerateNewDailyTasks({});
    EXPECT_EQ(later[Career]->reward.currencyAmount, early[Career]->reward.currencyAmount * multiplier);
    EXPECT_GT(later[Career]->neededExecutionCount, early[Career]->neededExecutionCount);
    const auto [bike, hardCurrency] = Profile().GetActualBikeMilestone();
    EXPECT_EQ(later[Combo]->reward, (Reward{.type = Reward::Type::Blueprint, .blueprint = {bike, 1}}));

    // Once the blueprints for the whole bike are owned, the combo pays hard currency instead,
    // scaled by the multiplier and cut to a whole number.
    Profile().AddBlueprint({bike, GameData::GetInstance().GetBlueprintCostForBike(bike)});
    EXPECT_EQ(GenerateNewDailyTasks({})[Combo]->reward, Gold(static_cast<int>(hardCurrency * multiplier)));
}

}  // namespace
}  // namespace quartermile
