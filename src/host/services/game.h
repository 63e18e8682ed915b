#pragma once

#include "host/engine/events.h"
#include "host/engine/host.h"

namespace quartermile {

/// The application object, and the target of most events.
class Game : public Service<Game>, public EventTarget {
public:
    virtual bool HasInternetConnection() const = 0;

    /// While the game is paused the race stands still.
    virtual bool IsPaused() const = 0;
    virtual void Resume() = 0;

    /// Tells the player that the Back key cannot be used here.
    virtual void ShowCannotGoBackMessage() = 0;
    /// Lifts every finger at the start of the next frame.
    virtual void CancelAllCursorsOnNextUpdate() = 0;
};

struct GameShutdownEvent {};
struct InternetConnectedEvent {};
struct InternetConnectionLostEvent {};

}  // namespace quartermile
