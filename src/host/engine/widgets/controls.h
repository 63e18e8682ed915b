#pragma once

#include <memory>

#include "host/engine/widgets/widget.h"

namespace quartermile {

/// A widget that a finger can act on. Changing a control from code sends no event.
class Control : public Widget {
public:
    explicit Control(std::string id = {}) : Widget(std::move(id)) {}

    /// A read-only control looks selected and takes no touch.
    bool IsReadonly() const { return readonly_; }
    void SetReadonly(bool readonly) { readonly_ = readonly; }
    bool IsHeld() const { return held_; }

protected:
    /// No finger is on a copy.
    Control(const Control& other) : Widget(other), readonly_(other.readonly_) {}

    virtual void OnPressed() {}
    virtual void OnReleased() {}

private:
    friend class TouchInput;

    Vec2 GetDefaultSize() const override { return kLeafSize; }

    bool readonly_ = false;
    bool held_ = false;
};

enum class ToggleState { Off, On };

constexpr ToggleState ToToggleState(bool on) { return on ? ToggleState::On : ToggleState::Off; }

/// A button made of other widgets. Of its direct children "default", "pressed" and "disabled", if it has them, only
/// the one that fits its state is drawn ("default" where that one is missing).
class ButtonBox final : public WidgetKind<ButtonBox, Control> {
public:
    using WidgetKind::WidgetKind;

    /// The switch state of the button's sensor: on gives the pressed look.
    ToggleState GetSwitchState() const { return switchState_; }
    void SetSwitchState(ToggleState state) { switchState_ = state; }
    /// How a tab or a tile shows that it is the chosen one: read-only and switched on.
    void SetSelected(bool selected);

    /// False for a state child that does not fit the present state.
    bool Draws(const Widget& child) const;

private:
    void OnPressed() override;
    void OnReleased() override;

    ToggleState switchState_ = ToggleState::Off;
};

class PushButton final : public WidgetKind<PushButton, Control> {
public:
    using WidgetKind::WidgetKind;

private:
    void OnPressed() override;
    void OnReleased() override;
};

/// An unseen area that reports touches.
class TouchSensor final : public WidgetKind<TouchSensor, Control> {
public:
    using WidgetKind::WidgetKind;

private:
    void OnPressed() override;
    void OnReleased() override;
};

class SliderBar final : public WidgetKind<SliderBar, Control> {
public:
    using WidgetKind::WidgetKind;

    float GetValue() const { return value_; }
    /// Clamped to 0..1.
    void SetValue(float value, float transitionMs);
    Vec2 GetKnobSize() const;

private:
    float value_ = 0;
};

/// A tap flips it.
class ToggleSwitch final : public WidgetKind<ToggleSwitch, Control> {
public:
    using WidgetKind::WidgetKind;

    bool IsOn() const { return on_; }
    /// Switches it on or off; whether it takes touches is `SetEnabled`.
    void Enable(bool on) { on_ = on; }
    /// The knob's place, 0 or 1.
    float GetValue() const { return value_; }
    void SetValue(float position, float transitionMs);

private:
    void OnReleased() override;

    bool on_ = false;
    float value_ = 0;
};

using ButtonPtr = std::shared_ptr<ButtonBox>;

struct ButtonBoxPressedEvent {
    ButtonPtr button;
};
struct ButtonBoxReleasedEvent {
    ButtonPtr button;
};
struct PushButtonPressedEvent {
    std::shared_ptr<PushButton> button;
};
struct PushButtonReleasedEvent {
    std::shared_ptr<PushButton> button;
};
struct TouchSensorPressedEvent {
    std::shared_ptr<TouchSensor> sensor;
};
struct TouchSensorReleasedEvent {
    std::shared_ptr<TouchSensor> sensor;
};
struct SliderMovedEvent {
    std::shared_ptr<SliderBar> slider;
};
struct SwitchToggledEvent {
    std::shared_ptr<ToggleSwitch> switcher;
};

}  // namespace quartermile
