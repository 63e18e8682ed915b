#pragma once

#include <string_view>

#include "headless/content/data_reader.h"

/// The host's reading of the star-task definitions, from which the logic builds its objects. Throws `ContentError`.
namespace quartermile {

inline constexpr std::string_view kStarTasksFile = "data/definitions/star_tasks.json";

/// The set or the track to which `path` leads in that file.
DataReader FindStarTaskEntity(const DataReader& file, const DataReader& path);

/// Gives every bike, helmet and trail the entity by which a requirement names it, such as "/bikes/pipit".
void AddItemEntities();

/// Checks that a task has a rank and fits its card, and that the parameters of its objectives and requirements are in
/// range. Whether each "ID" names a kind is known only once the logic has built the sets.
void CheckStarTask(const DataReader& task);

}  // namespace quartermile
