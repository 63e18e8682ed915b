/*
 * Turns the events of a race into blackboard values and camera shakes for one racer. `Subscribe`
 * binds handlers to the game, the bike's base layer, its dodge behaviour and the racer. Race,
 * countdown and dodge states go to the blackboards of both bike and rider, a gear shift to the
 * rider's alone. A second listener watches the clips of the base layer and holds the dodge
 * behaviour locked during a wheelie.
 */
#include "game/animation/animator_events.h"

#include "game/animation/blackboard_keys.h"
#include "game/cameras/effects/tremble_effect.h"
#include "host/services/game.h"
#include "host/services/global_params.h"

namespace quartermile {
namespace {

constexpr float kLandingShakeDuration = 0.3f;

// Null matches no name, so a change from or to no clip passes through without effect.
bool IsClip(const ClipEntry* entry, std::string_view name) { return entry && entry->name == name; }

}  // namespace

void BikeAnimationChangeListener::OnBaseLayerStateChanged(const ClipStateChangedEvent& event) {
    // The landing is the moment "wheelie_end" is left, hence the test of the old clip. The lock
    // set at "wheelie_start" lasts through whatever plays in between.
    if (IsClip(event.oldAnimData, "wheelie_end")) {
        animator_.wheelieEffect->ResetFinishedStates();
        // Other racers' bikes are reset and unlocked just the same; the shake alone is the
        // player's.
        if (animator_.GetBike()->isPlayer) TrembleCurrentCamera(kLandingShakeDuration, Easing::QuadraticEaseOut);
        animator_.GetDodgeBehaviour()->locked = false;
    } else if (IsClip(event.animData, "wheelie_start")) {
        animator_.GetDodgeBehaviour()->locked = true;
    }
}

// Keeps references and reads nothing from the animators yet: the animator task builds this object
// before it calls their `Init`.
AnimatorEventSubscriber::AnimatorEventSubscriber(BikeAnimator& bikeAnimator, CharacterAnimator& characterAnimator)
    : bikeAnimator_(bikeAnimator),
      characterAnimator_(characterAnimator),
      trembleFadeoutTime_(GlobalParams::GetInstance().GetFloatParam("TrafficDodgeFadeoutTime")),
      changeListener_(bikeAnimator) {}

void AnimatorEventSubscriber::Subscribe() {
    using Self = AnimatorEventSubscriber;
    Game& game = Game::GetInstance();
    AnimatorLayer& baseLayer = bikeAnimator_.GetBaseLayer();
    // This pointer is null until the bike animator's `Init`, so subscribing earlier would
    // dereference null.
    TrafficDodgeBehaviour& dodge = *bikeAnimator_.GetDodgeBehaviour();
    // A raw pointer, like `&dodge` below. `BikeAnimator::Stop` drops its shares in both objects,
    // so the listeners have to be cleared before it.
    WheelieEffect* wheelie = bikeAnimator_.wheelieEffect.get();
    Racer& racer = *bikeAnimator_.GetBike();

    listeners_.Add<RaceStartedEvent, &Self::OnRaceStart>(game, this);
    listeners_.Add<IntroCinematicSkippedEvent, &Self::OnStartCinematicSkipped>(game, this);
    listeners_.Add<&Self::OnCountdownStateChanged>(game, this);
    listeners_.Add<&TrafficDodgeBehaviour::OnClipStateChanged>(baseLayer, &dodge);
    listeners_.Add<&BikeAnimationChangeListener::OnBaseLayerStateChanged>(baseLayer, &changeListener_);
    listeners_.Add<&WheelieEffect::OnTrafficDodgeStateChanged>(dodge, wheelie);
    listeners_.Add<&Self::OnTrafficDodgeStateChanged>(dodge, this);
    listeners_.Add<TrafficCarPassedEvent, &Self::OnTrafficCarPassed>(dodge, this);
    listeners_.Add<&WheelieEffect::OnGearBoxShift>(racer, wheelie);
    listeners_.Add<GearBoxShiftBeginEvent, &Self::OnGearBoxShift>(racer, this);
}

void AnimatorEventSubscriber::Unsubscribe() { listeners_.Clear(); }

void AnimatorEventSubscriber::OnRaceStart() { SetAnimatorBoolValue(AnimatorKeys::kRaceStarted, true); }

void AnimatorEventSubscriber::OnStartCinematicSkipped() { SetAnimatorBoolValue(AnimatorKeys::kCinematicSkipped, true); }

void AnimatorEventSubscriber::OnCountdownStateChanged(const CountdownStateChangedEvent& event) {
    if (event.state == CountdownState::Activated) SetAnimatorBoolValue(AnimatorKeys::kIsBurnout, true);
}

void AnimatorEventSubscriber::OnTrafficDodgeStateChanged(const TrafficDodgeStateChangedEvent& event) {
    SetAnimatorBoolValue(AnimatorKeys::kDodge, event.stage != DodgeStage::Exit);
    // On exit only `kDodge` is lowered; the turn-back flag and the side keep the values of the
    // last stage before it.
    if (event.stage == DodgeStage::Exit) return;
    SetAnimatorBoolValue(AnimatorKeys::kDodgeTurnBack, event.stage == DodgeStage::TurnBack);
    SetAnimatorIntValue(AnimatorKeys::kDodgeSide, static_cast<int>(event.side));
}

void AnimatorEventSubscriber::OnTrafficCarPassed() {
    if (bikeAnimator_.GetBike()->isPlayer) TrembleCurrentCamera(trembleFadeoutTime_, Easing::Smooth);
}

void AnimatorEventSubscriber::OnGearBoxShift() {
    // Nothing lowers the flag here: `CharacterAnimator::Update` does so after its transitions have
    // had one look at it.
    characterAnimator_.blackboard.SetBoolValue(AnimatorKeys::kShift, true);
}

// Bike and rider both build the start sequence, the rotate reactions and the wheelie into their
// graphs, so they need equal values to move through them together.
void AnimatorEventSubscriber::SetAnimatorBoolValue(std::string_view key, bool value) {
    bikeAnimator_.blackboard.SetBoolValue(key, value);
    characterAnimator_.blackboard.SetBoolValue(key, value);
}

void AnimatorEventSubscriber::SetAnimatorIntValue(std::string_view key, int value) {
    bikeAnimator_.blackboard.SetIntValue(key, value);
    characterAnimator_.blackboard.SetIntValue(key, value);
}

}  // namespace quartermile
