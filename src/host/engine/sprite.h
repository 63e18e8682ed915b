/*
 * A path and a colour, equal when both members are equal.
 */
#pragma once

#include <string>

#include "host/engine/vectors.h"

namespace quartermile {

struct Sprite {
    std::string path;
    ColorArgb color;

    bool operator==(const Sprite&) const = default;
};

}  // namespace quartermile
