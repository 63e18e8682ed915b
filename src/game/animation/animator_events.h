#pragma once

#include <string_view>

#include "game/animation/bike_animator.h"
#include "game/animation/character_animator.h"
#include "host/engine/events.h"
#include "host/services/race_event.h"

namespace quartermile {

/// Follows a bike's base layer through a wheelie: locks the dodge behaviour for its length, and on landing finishes
/// the wheelie and shakes the player's camera.
class BikeAnimationChangeListener {
public:
    explicit BikeAnimationChangeListener(BikeAnimator& animator) : animator_(animator) {}

    void OnBaseLayerStateChanged(const ClipStateChangedEvent& event);

private:
    BikeAnimator& animator_;
};

/// Feeds the events of a race to one racer's animators, and shakes the player's camera at each car passed.
class AnimatorEventSubscriber final : public EventReceiver {
public:
    /// The animators must outlive it.
    AnimatorEventSubscriber(BikeAnimator& bikeAnimator, CharacterAnimator& characterAnimator);

    /// After the animators' `Init`.
    void Subscribe();
    /// Before the animators' `Stop`.
    void Unsubscribe();

private:
    void OnRaceStart();
    void OnStartCinematicSkipped();
    void OnCountdownStateChanged(const CountdownStateChangedEvent& event);
    void OnTrafficDodgeStateChanged(const TrafficDodgeStateChangedEvent& event);
    void OnTrafficCarPassed();
    void OnGearBoxShift();

    void SetAnimatorBoolValue(std::string_view key, bool value);
    void SetAnimatorIntValue(std::string_view key, int value);

    BikeAnimator& bikeAnimator_;
    CharacterAnimator& characterAnimator_;
    float trembleFadeoutTime_;
    BikeAnimationChangeListener changeListener_;
};

}  // namespace quartermile
