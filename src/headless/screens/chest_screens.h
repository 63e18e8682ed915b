#pragma once

#include "host/engine/events.h"

namespace quartermile {

/// The host's part in opening chests and spending their cards: it starts the chest scene, runs its entities, sees
/// that it ends however it is left, keeps the session's flags, and has the popup that says where to get cards.
class ChestScreens final : private EventReceiver {
public:
    ChestScreens();

private:
    void BeginScene();
    void EndScene();

    bool staged_ = false;
    /// The move under way leads from the scene to its cards, which are shown over it.
    bool cardsFollow_ = false;
};

}  // namespace quartermile
