#pragma once

namespace quartermile {

/// Adds a benchmark for each state and each overlay of both editions, of a single opening when `once`. It starts the
/// game to learn which there are.
void RegisterScreenBenchmarks(bool once);

}  // namespace quartermile
