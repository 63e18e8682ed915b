#pragma once

#include <span>

#include "console/commands.h"

namespace quartermile {

/// What the world can do to the game: the words that may follow `outside`.
std::span<const Command> OutsideCommands();

}  // namespace quartermile
