/*
 * Turns the separate answers of a star task's requirements and objectives into one verdict:
 * requirements decide whether it can be raced, objectives whether it was met.
 */
#include "host/services/star_task.h"

#include <algorithm>

#include "host/services/cheat_params.h"
#include "host/services/game_session.h"

namespace quartermile {

// The worst answer wins: one `NotSatisfied` beside one `NeedsEquipment` gives `NotAvailable`.
// Without requirements the task is `Available`.
StarTaskAvailability StarTask::CheckAvailability() const {
    using enum StarTaskRequirementSatisfaction;
    const auto any = [this](StarTaskRequirementSatisfaction satisfaction) {
        return std::ranges::count(requirements_, satisfaction, &StarTaskRequirement::CheckSatisfaction) > 0;
    };
    if (any(NotSatisfied)) return StarTaskAvailability::NotAvailable;
    return any(NeedsEquipment) ? StarTaskAvailability::NeedsEquipment : StarTaskAvailability::Available;
}

void StarTask::Equip() {
    for (const auto& requirement : requirements_) {
        // Asked afresh for each requirement, so what an earlier one equipped counts. Those not
        // satisfied are skipped.
        if (requirement->CheckSatisfaction() == StarTaskRequirementSatisfaction::NeedsEquipment) requirement->Equip();
    }
}

bool StarTask::IsCompleted() const {
    const Cheats::CheatParams& cheats = Cheats::CheatParams::GetInstance();
    if (cheats.InstantWin || cheats.Helper.StarTaskForced) return true;
    // True for a task without objectives.
    return std::ranges::all_of(objectives_, &StarTaskObjective::IsCompleted);
}

void StarTaskSet::AddTask(StarTaskSlot slot, StarTaskPtr task) { tasks_[slot].push_back(std::move(task)); }

bool IsCurrentStarTaskCompleted() {
    const StarTaskPtr& task = Session().currentStarTask;
    // The pointer is null when no star task is chosen.
    return task && task->IsCompleted();
}

}  // namespace quartermile
