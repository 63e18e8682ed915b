#pragma once

#include <string_view>

#include "host/engine/control_scheme.h"
#include "host/services/race_event.h"

namespace quartermile {

/// The race screen's four buttons, disabled and hidden until somebody switches them on.
class UIInputScheme : public TouchControlScheme {
public:
    virtual void OnRaceStarted() {}
    virtual void OnCountdownStateChanged(const CountdownStateChangedEvent&) {}

protected:
    void OnInit() override;
};

/// An ordinary race: the throttle before the start, the gears and nitro from then on.
class DefaultUIInputScheme final : public UIInputScheme {
public:
    static constexpr const char* kName = "DefaultUIInputScheme";

    void OnRaceStarted() override;

private:
    void OnInit() override;

    bool isNitroUpgrade_ = false;
};

/// Switches nothing by itself: a lesson enables the controls one by one.
class TutorialUIInputScheme final : public UIInputScheme {
public:
    static constexpr const char* kName = "TutorialUIInputScheme";
};

}  // namespace quartermile
