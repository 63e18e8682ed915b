#pragma once

#include <string>

namespace quartermile {

// No two items share an id, whatever their kinds.
using BikeId = std::string;
using HelmetId = std::string;
using NitroEffectId = std::string;

/// Names the rule by which a chest is filled.
using CardsDropRule = std::string;

}  // namespace quartermile
