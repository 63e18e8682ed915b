/*
 * Carries out the game's requests to its surroundings: notices, connection changes and cancelled
 * touches.
 */
#include "headless/headless_game.h"

#include <utility>

#include "headless/host_events.h"
#include "host/engine/localizer.h"
#include "host/engine/touch_input.h"

namespace quartermile {

HeadlessGame::HeadlessGame(World& world) : world_(world) {
    listeners_.Add<ClockTickedEvent, &HeadlessGame::OnClockTicked>(Hosted<HostEvents>(), this);
}

void HeadlessGame::ShowCannotGoBackMessage() { Notify(Localize("STR_CANNOT_GO_BACK")); }

void HeadlessGame::SetConnected(bool connected) {
    // The new state is stored before the event goes out, so listeners already see it; setting the
    // same state again sends nothing.
    if (std::exchange(world_.connected, connected) == connected) return;
    if (connected) {
        Dispatch(InternetConnectedEvent{});
    } else {
        Dispatch(InternetConnectionLostEvent{});
    }
}

void HeadlessGame::OnClockTicked() {
    // Clearing the flag first lets a request made during the cancelling wait for the next tick.
    if (std::exchange(cancelCursors_, false)) TouchInput::GetInstance().CancelAll();
}

}  // namespace quartermile
