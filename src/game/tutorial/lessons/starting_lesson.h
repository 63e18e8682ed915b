#pragma once

#include "game/tutorial/lessons/race_point.h"
#include "host/engine/control_scheme.h"
#include "host/services/race_event.h"

namespace quartermile {

enum class StartingPhaseStep { Acceleration = 1, TooHighRPM, GoodRPM, TooLowRPM, Final };

/// Teaches the launch, in a race that it starts itself with the opponent out of sight: the countdown runs only while
/// the needle is in the perfect zone. Soon after the launch it freezes the race, and hands over on CONTINUE.
class StartingLesson : public RacePoint {
public:
    static constexpr const char* kResource = "tutorial/state_1";

    using RacePoint::RacePoint;

    void Update(float dt) override;

protected:
    void OnInit() override;
    void OnLayoutAttached() override;

private:
    void OnPreraceEntered(EnteredPreraceEvent& event);
    void OnBikeEntityCloned(const BikeEntityClonedEvent& event);
    void OnCountdownStateChanged(const CountdownStateChangedEvent& event);
    void OnContinueButtonReleased();

    void GateCountdown();
    void ShowTip(StartingPhaseStep step, bool visible) const;

    ControlSchemePtr scheme_;
    StartingPhaseStep currentStep_ = StartingPhaseStep::Acceleration;
    bool reachedGreenZoneFirstTime_ = false;
    /// Seconds from the launch to the freeze.
    float stopTime_ = 0;
};

}  // namespace quartermile
