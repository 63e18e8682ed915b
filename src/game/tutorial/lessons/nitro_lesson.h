#pragma once

#include "game/tutorial/lessons/race_point.h"
#include "host/engine/control_scheme.h"
#include "host/services/race_event.h"

namespace quartermile {

/// The overlay of `NitroLesson`: both hints start hidden.
class NitroHintsLayout final : public HostingLayout {
public:
    static constexpr const char* kResource = "tutorial/state_8";

    using HostingLayout::HostingLayout;

    void DidLoad() override { InitHints(); }

private:
    void InitHints();
};

/// Teaches nitro: time stops at the launch until it is fired, and every shift that earns more of it brings up a hint.
class NitroLesson : public RacePoint {
public:
    using RacePoint::RacePoint;

protected:
    void OnStateEntered() override;
    void OnLayoutAttached() override;
    void OnDestroy() override { overlay_.Remove(); }

    /// The race has just been frozen, and ShiftUp made visible.
    virtual void OfferShifting();
    virtual void OnControlPulsed(ControlPulsedEvent& event);

    ControlSchemePtr scheme_;

private:
    void OnCountdownStateChanged(const CountdownStateChangedEvent& event);
    void OnShiftBegin(const GearBoxShiftBeginEvent& event);
    void ShowCurrentHint(bool visible) const;

    /// The id of the hint that the next press of Nitro hides.
    std::string_view currentHint_;
    bool slowMotionEnabled_ = false;
};

}  // namespace quartermile
