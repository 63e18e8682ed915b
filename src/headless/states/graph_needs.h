#pragma once

#include <functional>
#include <map>
#include <string>

namespace quartermile {

struct State;
struct StateGraph;

/// The levels that may be loaded as a state is entered: a state that loads none keeps the one of the state that it is
/// entered from, or nothing before the first level.
struct LevelsOnEntry {
    bool none = false;
    bool menu = false;
    bool game = false;

    bool IsOnlyGame() const { return game && !menu && !none; }
    bool operator==(const LevelsOnEntry&) const = default;
};

/// For every state that some move can enter.
std::map<const State*, LevelsOnEntry> FindLevelsOnEntry(const StateGraph& graph);

/// Refuses a graph that lacks what the game takes for granted of it: the states, layouts, levels, triggers and actions
/// that docs/state-graph.md lists. Throws `ContentError` with the file and the place.
void CheckGraphNeeds(const StateGraph& graph);

}  // namespace quartermile
