#pragma once

#include <memory>
#include <string_view>

#include "host/engine/events.h"
#include "host/engine/host.h"

namespace quartermile {

class Widget;

/// The game-state machine, which alone decides what is on screen.
class GameLogic : public Service<GameLogic> {
public:
    /// Only queues: the move happens after the running dispatch or task step. Of several triggers the last one that
    /// is accepted wins, also over the move bound to a button.
    static void EmitTrigger(std::string_view trigger) { GetInstance().QueueTrigger(trigger); }
    /// Where the events below are dispatched.
    static EventTarget& GetEventTarget() { return GetInstance().stateEvents_; }

private:
    virtual void QueueTrigger(std::string_view trigger) = 0;

    EventTarget stateEvents_;
};

// Each comes before the state's layout is built...
struct EnteredActionPhaseEvent {};
struct EnteredBikeUnlockPopUpEvent {};
struct EnteredBlueprintPopUpEvent {};
struct EnteredCardsPopUpEvent {};
struct EnteredCareerEvent {};
struct EnteredGarageEvent {};
struct EnteredRaceResultEvent {};
struct EnteredUpgradesEvent {};
struct EnteredPreraceEvent {
    /// A handler sets this to go straight on to the action phase.
    bool skipPrerace = false;
};

// ...but this one after it.
struct EnteredGamePauseEvent {
    std::shared_ptr<Widget> root;
};

/// Dispatched by the career screen.
struct SideJobSelectedEvent {};

}  // namespace quartermile
