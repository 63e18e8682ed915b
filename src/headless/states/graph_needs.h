#pragma once

namespace quartermile {

struct StateGraph;

/// Refuses a graph that lacks what the game takes for granted of it: the states, layouts, levels, triggers and actions
/// that docs/state-graph.md lists. Throws `ContentError` with the file and the place.
void CheckGraphNeeds(const StateGraph& graph);

}  // namespace quartermile
