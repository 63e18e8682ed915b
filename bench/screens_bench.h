#pragma once

namespace quartermile {

/// Adds a benchmark for each state and each overlay of both editions. It starts the game to learn which there are.
void RegisterScreenBenchmarks();

}  // namespace quartermile
