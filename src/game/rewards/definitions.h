#pragma once

#include <string_view>

#include "host/engine/project_database.h"

namespace quartermile {

/// Both fail an assertion when the content lacks the entity.
const Definition& RequireEntityByName(std::string_view name);
const Definition& RequireEntityByPath(std::string_view path);

}  // namespace quartermile
