#pragma once

#include <string>

namespace quartermile {

struct StateGraph;

/// Refuses a button that no finger can reach: one that names no button of the state's layout, of the top bar over a
/// screen that shows it, or of what the code may add to a screen. Throws `ContentError` with the place of the binding.
/// The layouts must be registered, and `layoutsFolder` read.
void CheckBoundButtons(const StateGraph& graph, const std::string& layoutsFolder);

}  // namespace quartermile
