#pragma once

namespace quartermile {

/// Starts a game, takes the heap and the peak of the process at the lobby, and ends it, for `MemoryAtLobby` to show;
/// and adds `MemoryOverRaces`, of a single race when `once`. It must come before anything else that starts a game in
/// the process.
void RegisterMemoryBenchmarks(bool once);

}  // namespace quartermile
