#pragma once

namespace quartermile {

/// Gives the racers of a level that has just loaded their animators, which run until the bikes unload.
void ConfigurePlayerAnimators();
/// Takes the racers of a level that is unloading out of the animator registry.
void ClearPlayerAnimators();

}  // namespace quartermile
