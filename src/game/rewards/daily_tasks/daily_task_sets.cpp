/*
 * Draws a new set of daily tasks or rebuilds a saved one. A draw lists the candidates of every
 * slot, then goes slot by slot: it picks a list, rolls an index into it, creates the task with its
 * reward and erases the candidate. Slots can share a list, and the erasing keeps a kind from being
 * drawn twice. A rebuild does none of this and looks up the kind and its definition by the saved
 * id. The kinds must be registered in the factory before either.
 */
#include "game/rewards/daily_tasks/daily_task_sets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/rewards/daily_tasks/daily_task_factory.h"
#include "game/rewards/definitions.h"
#include "host/engine/log.h"
#include "host/engine/math_helpers.h"
#include "host/engine/wall_clock.h"
#include "host/services/blueprints_helper.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

using Record = DailyTaskFactory::Record;

// `kind` points into a pool of the factory and owns nothing, so no kind may be registered while
// candidates are in use.
struct Candidate {
    const Record* kind;
    const Definition* definition;
    int neededCount;
};

using Candidates = std::vector<Candidate>;

/// The chance of one generation: a function of the calendar time alone.
class Dice {
public:
    Dice() : source_(static_cast<std::uint64_t>(Now())) {
        for (int discarded = 0; discarded < 3; ++discarded) source_.Next();
    }

    // `bound` must not be zero, so the callers make sure that a list has candidates before they
    // roll.
    std::size_t RollBelow(std::size_t bound) { return static_cast<std::size_t>(source_.Next() % bound); }

private:
    RandomSource source_;
};

bool Holds(const DailyTaskSet& set, std::string_view id) {
    // A slot of the set may be null, hence the test before the id is read.
    return std::ranges::any_of(set, [id](const auto& task) { return task && task->id == id; });
}

Candidates ListCandidates(DailyTaskSlot slot, const DailyTaskSet& previous) {
    Candidates candidates;
    for (const Record& kind : DailyTaskFactory::GetInstance().GetPool(slot)) {
        const Definition* definition = FindDailyTaskDefinition(kind.id);
        if (!definition) continue;

        const int count = CalculateNeededExecutionCount(*definition, Profile().GetActualRewardMilestoneIndex());
        const Candidate candidate{&kind, definition, count};
        // The first combo kind with a definition is taken as it is. Feasibility, a count below 1
        // and presence in the previous set are not looked at, so the combo can return in set after
        // set.
        if (slot == DailyTaskSlot::Combo) return {candidate};
        if (kind.IsAvailable(count) && count >= 1 && !Holds(previous, kind.id)) candidates.push_back(candidate);
    }
    return candidates;
}

/// An ordinary slot without candidates of its own borrows from the career and metagame lists.
Candidates& ChooseList(PerDailyTaskSlot<Candidates>& lists, DailyTaskSlot slot, Dice& dice) {
    // The list is returned by reference, so the caller erases a borrowed candidate from the
    // lender's own list.
    if (slot == DailyTaskSlot::Combo || !lists[slot].empty()) return lists[slot];

    Candidates& career = lists[DailyTaskSlot::Career];
    Candidates& metagame = lists[DailyTaskSlot::Metagame];
    // The dice are rolled only when both lists have something to offer. With both empty, the empty
    // metagame list is returned and the slot gets no task.
    if (career.empty() || metagame.empty()) return career.empty() ? metagame : career;
    // Rolls run from 0 to 100, so career has 50 outcomes of 101 and metagame 51.
    return dice.RollBelow(101) < 50 ? career : metagame;
}

Reward ComboReward() {
    const BikeMilestone& milestone = Profile().GetActualBikeMilestone();
    if (BlueprintsHelper::CanGiveAnotherBlueprintForBike(milestone.bikeId)) {
        return {.type = Reward::Type::Blueprint, .blueprint = {milestone.bikeId, 1}};
    }
    return {.type = Reward::Type::HardCurrency, .currencyAmount = milestone.hardCurrencyAmount};
}

Reward RewardFor(DailyTaskSlot slot, const Definition& definition) {
    Reward reward =
        slot == DailyTaskSlot::Combo ? ComboReward() : GetReward(RequireEntityByPath(definition.GetString("Reward")));
    const double amount = reward.currencyAmount * double{Profile().GetActualRewardMilestone().rewardMultiplier};
    // Capped before the cast, since converting a double beyond the range of int is undefined. An
    // amount of 250 with a multiplier of 1.5 gives 375.
    reward.currencyAmount = static_cast<int>(std::min<double>(std::round(amount), std::numeric_limits<int>::max()));
    return reward;
}

std::shared_ptr<DailyTask> CreateDailyTask(const Record& kind, const Definition& definition, const Reward& reward,
                                           int neededCount, RewardingTaskState state) {
    return kind.CreateDailyTask(kind.id, definition.GetString("Name"), definition.GetString("Description"), reward,
                                neededCount, state);
}

void LogChoice(DailyTaskSlot slot, std::string_view id) {
    WriteLog("Daily task for slot #%d: %s", SlotNumber(slot), id);
}

// The saved reward does not pass through `RewardFor`, so the milestone multiplier is not applied
// again. A null result leaves the slot empty.
std::shared_ptr<DailyTask> CreateDailyTaskFromSaving(DailyTaskSlot slot, const DailyTaskSaving& saving) {
    const Record* kind = DailyTaskFactory::GetInstance().Find(saving.id);
    if (!kind) {
        WriteLog("Failed to found record for daily task with ID %s", saving.id);
        return nullptr;
    }

    LogChoice(slot, saving.id);
    const Definition* definition = FindDailyTaskDefinition(saving.id);
    if (!definition) return nullptr;
    return CreateDailyTask(*kind, *definition, saving.reward, saving.neededExecutionCount, saving.state);
}

}  // namespace

int CalculateNeededExecutionCount(const Definition& definition, int milestoneIndex) {
    const double start = definition.GetInt("NeededExecutionCount_StartValue");
    const double limit = definition.GetInt("NeededExecutionCount_Limit");
    // Multiplied as floats, so that five steps of 0.7 make 3.5 and not a hair less.
    const float growth = definition.GetFloat("NeededExecutionCount_Step") * static_cast<float>(milestoneIndex);
    // The limit may lie on either side of the start, and clamp needs its bounds in order. Start
    // 10, limit 4 and step -2 at milestone 4 give 2, which is held at 4.
    const double count = std::clamp(start + growth, std::min(start, limit), std::max(start, limit));
    // Start 1, limit 5 and step 0.7 at milestone 5 give 4.5, rounded to 5. A count below 1 becomes
    // 0 instead of rounding up, and `ListCandidates` then drops an ordinary kind.
    return count < 1 ? 0 : static_cast<int>(std::floor(count + 0.5));
}

DailyTaskSet GenerateNewDailyTasks(const DailyTaskSet& previous) {
    Dice dice;
    WriteLog("GenerateNewDailyTasks started");

    PerDailyTaskSlot<Candidates> lists;
    // Every list has to be filled before the first draw, because a slot may borrow from the list
    // of another.
    for (const DailyTaskSlot slot : kDailyTaskSlots) lists[slot] = ListCandidates(slot, previous);

    DailyTaskSet set;
    for (const DailyTaskSlot slot : kDailyTaskSlots) {
        Candidates& list = ChooseList(lists, slot, dice);
        if (list.empty()) {
            WriteLog("No daily task is left for slot #%d", SlotNumber(slot));
            continue;
        }

        const auto drawn = list.begin() + static_cast<std::ptrdiff_t>(dice.RollBelow(list.size()));
        const auto [kind, definition, neededCount] = *drawn;
        set[slot] = CreateDailyTask(*kind, *definition, RewardFor(slot, *definition), neededCount, {});
        LogChoice(slot, kind->id);
        list.erase(drawn);
    }
    return set;
}

DailyTaskSet CreateDailyTasksFromSavings(const DailyTaskSavings& savings) {
    DailyTaskSet set;
    for (const DailyTaskSlot slot : kDailyTaskSlots) {
        if (savings[slot]) set[slot] = CreateDailyTaskFromSaving(slot, *savings[slot]);
    }
    return set;
}

}  // namespace quartermile
