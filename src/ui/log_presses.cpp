/*
 * Adds three listeners to a layout, one for each kind of pressable widget, which log the class
 * name and the widget's id.
 */
#include "ui/log_presses.h"

#include "host/engine/log.h"
#include "host/engine/widgets.h"

namespace quartermile {

void LogPresses(ScreenLayout& layout, ListenerGroup& listeners, std::string_view className) {
    // The lambda copies the view, not the characters, and outlives this call. The text must
    // therefore last as long as the listeners do.
    listeners.Add<PushButtonPressedEvent>(layout, [className](const PushButtonPressedEvent& press) {
        WriteLog("%s:OnButtonPressed(%s)", className, press.button->GetId());
    });
    listeners.Add<ButtonBoxPressedEvent>(layout, [className](const ButtonBoxPressedEvent& press) {
        WriteLog("%s:OnButtonContainerPressed(%s)", className, press.button->GetId());
    });
    listeners.Add<TouchSensorPressedEvent>(layout, [className](const TouchSensorPressedEvent& press) {
        WriteLog("%s:OnSensorPressed(%s)", className, press.sensor->GetId());
    });
}

}  // namespace quartermile
