#pragma once

#include <string_view>

#include "host/engine/project_database.h"

namespace quartermile {

/// Both stop the game as content that fails the code when there is no such entity.
const Definition& RequireEntityByName(std::string_view name);
const Definition& RequireEntityByPath(std::string_view path);

}  // namespace quartermile
