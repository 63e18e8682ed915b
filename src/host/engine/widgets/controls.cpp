#include "host/engine/widgets/controls.h"

#include <algorithm>

#include "host/engine/math_helpers.h"

namespace quartermile {
namespace {

constexpr std::string_view kDefaultState = "default";
constexpr std::string_view kPressedState = "pressed";
constexpr std::string_view kDisabledState = "disabled";

/// The event holds its sender, so a handler may take the control out of its tree.
template <class Event, class Sender>
void Send(Sender& sender) {
    sender.Dispatch(Event{std::static_pointer_cast<Sender>(sender.shared_from_this())});
}

}  // namespace

void ButtonBox::SetSelected(bool selected) {
    SetReadonly(selected);
    SetSwitchState(ToToggleState(selected));
}

bool ButtonBox::Draws(const Widget& child) const {
    const std::string& id = child.GetId();
    if (id != kDefaultState && id != kPressedState && id != kDisabledState) return true;

    std::string_view state = kDefaultState;
    if (IsHeld() || switchState_ == ToggleState::On) state = kPressedState;
    if (!IsEnabled()) state = kDisabledState;
    // Not `FindChild`: this is no look-up that content must answer, as a missing state falls back to the default.
    const bool hasState =
        std::ranges::any_of(GetChildren(), [&](const WidgetPtr& each) { return each->GetId() == state; });
    return id == (hasState ? state : kDefaultState);
}

void ButtonBox::OnPressed() { Send<ButtonBoxPressedEvent>(*this); }

void ButtonBox::OnReleased() { Send<ButtonBoxReleasedEvent>(*this); }

void PushButton::OnPressed() { Send<PushButtonPressedEvent>(*this); }

void PushButton::OnReleased() { Send<PushButtonReleasedEvent>(*this); }

void TouchSensor::OnPressed() { Send<TouchSensorPressedEvent>(*this); }

void TouchSensor::OnReleased() { Send<TouchSensorReleasedEvent>(*this); }

void SliderBar::SetValue(float value, float /*transitionMs*/) { value_ = MathHelpers::Clamp01(value); }

Vec2 SliderBar::GetKnobSize() const { return {kLeafSize.y, kLeafSize.y}; }

void ToggleSwitch::SetValue(float position, float /*transitionMs*/) { value_ = MathHelpers::Clamp01(position); }

void ToggleSwitch::OnReleased() {
    on_ = !on_;
    value_ = on_ ? 1 : 0;
    Send<SwitchToggledEvent>(*this);
}

}  // namespace quartermile
