#pragma once

#include <string>

#include "stress/dice.h"

namespace quartermile {

/// Flips, drops, repeats, inserts or cuts off bytes.
std::string DamageBytes(std::string bytes, Dice& dice);

/// Changes, removes or repeats values of a JSON document, which stays well-formed.
std::string DamageJson(const std::string& text, Dice& dice);

/// Changes an attribute's value, or removes or repeats a line.
std::string DamageXml(std::string text, Dice& dice);

/// Damages a console line's bytes, or changes one of its words.
std::string DamageLine(std::string line, Dice& dice);

}  // namespace quartermile
