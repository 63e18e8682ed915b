#pragma once

#include <string>

#include "console/commands.h"

namespace quartermile {

// The `outside` commands that stand for the online side of the player's profile, and for the keyboard.

std::string TypeName(Driver& driver, Arguments& arguments);
std::string SetBoards(Driver& driver, Arguments& arguments);
std::string RaiseConflict(Driver& driver, Arguments& arguments);
std::string SendSave(Driver& driver, Arguments& arguments);
std::string SendGift(Driver& driver, Arguments& arguments);
std::string SendMessage(Driver& driver, Arguments& arguments);

}  // namespace quartermile
