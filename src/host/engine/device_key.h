#pragma once

#include "host/engine/events.h"

namespace quartermile {

enum class DeviceKey { Back };
enum class DeviceKeyAction { Press, Release };

/// Dispatched on `Game`. Stopping it keeps the state machine from acting on the key.
struct DeviceKeyEvent : StoppableEvent {
    DeviceKey key = DeviceKey::Back;
    DeviceKeyAction action = DeviceKeyAction::Release;
    bool defaultPrevented = false;

    /// Keeps the state machine from acting on the key, while the remaining listeners still hear of it.
    void PreventDefault() { defaultPrevented = true; }
    bool IsBackReleased() const { return key == DeviceKey::Back && action == DeviceKeyAction::Release; }
};

}  // namespace quartermile
