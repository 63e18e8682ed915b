#pragma once

#include <string_view>

#include "host/engine/events.h"
#include "host/services/scene_world.h"

namespace quartermile {

/// Where the stand-ins tell each other what is going on; the logic never hears of it.
/// They start listening when they are installed, so they are called in the order of `InstallServices`.
class HostEvents final : public EventTarget {};

/// The save is restored and the logic has loaded, so its factories can be used. No screen is shown yet.
struct GameStartingEvent {};

/// Once a frame, paused or not, after the clocks have advanced; also after the clock has jumped.
struct ClockTickedEvent {};

/// Once a frame unless the game is paused, before the tasks run: the race moves on.
struct SimulateEvent {};

/// Once a frame, after the tasks have run: what depends on their results, such as the cameras, catches up.
struct LateUpdateEvent {};

/// Before `LevelLoadedEvent`, and after `LevelUnloadEvent`.
struct LevelBuildingEvent {
    ZD_Type levelType;
};
struct LevelClearingEvent {
    ZD_Type levelType;
};

/// The player has crossed the line and the results are final; `PlayerFinishedEvent` has not been sent yet.
struct RaceDecidedEvent {};

/// A state is being entered: its `onEnter` actions have run, and its layout is not built yet.
struct StateEnteringEvent {
    std::string_view state;
    bool isPopup = false;
    bool showsTopBar = false;
};

/// Where achievements, prizes, daily tasks and objectives listen. The race dispatches the player's events here itself,
/// before any other target hears them.
class RewardEvents final : public EventTarget {};

}  // namespace quartermile
