#pragma once

#include <string>
#include <vector>

#include "host/engine/widgets/widget.h"
#include "host/services/star_task.h"

namespace quartermile {

struct ObjectiveLine {
    /// With its number in front: "1) ...".
    std::string text;
    /// Null for the line that asks to win the race.
    const StarTaskObjective* objective = nullptr;
};

/// What a star task asks: its objective, if one has a text, and then to win the race.
std::vector<ObjectiveLine> ListObjectiveLines(const StarTaskObjectives& objectives);

/// Writes those lines into the labels "task_1" and "task_2"; with only one line, the second is hidden.
void FillObjectivesWidget(const Widget& container, const StarTaskObjectives& objectives);

}  // namespace quartermile
