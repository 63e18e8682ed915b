#pragma once

#include <string_view>

#include "host/engine/screen_layout.h"

namespace quartermile {

/// Logs every press inside the layout under `className`, which is a literal.
void LogPresses(ScreenLayout& layout, ListenerGroup& listeners, std::string_view className);

}  // namespace quartermile
