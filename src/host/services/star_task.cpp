#include "host/services/star_task.h"

#include <algorithm>

#include "host/services/game_session.h"

namespace quartermile {

bool StarTask::IsCompleted() const { return std::ranges::all_of(objectives_, &StarTaskObjective::IsCompleted); }

void StarTaskSet::AddTask(StarTaskSlot slot, StarTaskPtr task) {
    tasks_[static_cast<std::size_t>(slot)].push_back(std::move(task));
}

bool IsCurrentStarTaskCompleted() {
    const StarTaskPtr& task = Session().currentStarTask;
    return task && task->IsCompleted();
}

}  // namespace quartermile
