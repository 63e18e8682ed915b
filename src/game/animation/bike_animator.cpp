/*
 * Builds and runs the clip graph of a bike. `Init` creates the dodge behaviour first, since the
 * later steps fill it in, then the layer for the wheels and the base layer's transitions. `Update`
 * steps the dodge behaviour, then the layers, and writes the pose to the bike's model last. The
 * dodge's durations are measured on the clips that the graph plays for it.
 */
#include "game/animation/bike_animator.h"

#include <algorithm>

#include "game/animation/transition_rules.h"
#include "game/animation/wheels_delegate.h"

namespace quartermile {
namespace {

constexpr std::string_view kWheelsDelegateLayerName = "Wheels Delegate Layer";

}  // namespace

void BikeAnimator::Init() {
    RacerAnimator::Init();
    dodgeBehaviour_ = Traffic::GetInstance().CreateDodgeBehaviour(bike_);
    StartWheelsDelegate();
    ConfigureDodgeBehaviour();
    CreateBaseLayer();
}

void BikeAnimator::Update() {
    // Null before `Init` and after `Stop`.
    if (dodgeBehaviour_) dodgeBehaviour_->Update();
    RacerAnimator::Update();
    Animate(bike_->bikeModel);
}

void BikeAnimator::Stop() {
    RacerAnimator::Stop();
    dodgeBehaviour_.reset();
    wheelieEffect.reset();
}

void BikeAnimator::StartWheelsDelegate() {
    AddSingleAnimationLayer(kWheelsDelegateLayerName, std::make_unique<WheelsDelegate>(bike_));
    GetSingleAnimationLayer(kWheelsDelegateLayerName).Start();
}

void BikeAnimator::ConfigureDodgeBehaviour() {
    // A slot has one duration for both sides, so the longer clip sets it: 0.5 on the left and 0.6
    // on the right give 0.6, and neither is cut short.
    const auto longerSide = [this](const std::string& stem) {
        return std::max(RequireClip(stem + "_left").animation->duration,
                        RequireClip(stem + "_right").animation->duration);
    };

    using enum DodgeBehaviourAnimationSlot;
    dodgeBehaviour_->laneIdx = bike_->isPlayer ? 1 : 0;
    dodgeBehaviour_->SetAnimDuration(DodgeEnter, longerSide("dodge_enter"));
    dodgeBehaviour_->SetAnimDuration(DodgeExit, longerSide("dodge_exit"));
    // The clips are asked for only where the rotate reactions exist; otherwise the stage takes no
    // time.
    dodgeBehaviour_->SetAnimDuration(TurnBack, HasRotateReactions() ? longerSide("reaction_rotate") : 0);
}

void BikeAnimator::CreateBaseLayer() {
    // Entering depends on the side, leaving does not, because the idle clip already fixes it. A
    // dodge to the left runs idle, dodge_enter_left, dodge_idle_left, dodge_exit_left, idle.
    const auto dodge = [](DodgeSide side) { return std::make_shared<DodgeRule>(0.0f, true, side, false); };
    const auto dodgeExit = std::make_shared<DodgeRule>(0.0f, false);

    CreateStartSequence();
    AddRotateReactions();
    AddTransitions({
        {"idle", "dodge_enter_left", dodge(DodgeSide::Left)},
        {"idle", "dodge_enter_right", dodge(DodgeSide::Right)},
        {"dodge_enter_left", "dodge_idle_left", end_},
        {"dodge_enter_right", "dodge_idle_right", end_},
        {"dodge_idle_left", "dodge_exit_left", dodgeExit},
        {"dodge_idle_right", "dodge_exit_right", dodgeExit},
        {"dodge_exit_left", "idle", end_},
        {"dodge_exit_right", "idle", end_},
    });
    AddWheelie();
}

}  // namespace quartermile
