#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/animation/wheelie_effect.h"
#include "host/engine/animation/state_machine_animator.h"
#include "host/services/racer.h"

namespace quartermile {

/// What the animators of a bike and of its rider have in common: the racer's clips, and the stretches of the graph
/// that both go through together. A state is named after its clip.
class RacerAnimator : public StateMachineAnimator {
public:
    void Init() override;

    const std::shared_ptr<Racer>& GetBike() const { return bike_; }
    AnimatorLayer& GetBaseLayer() const { return GetLayer(kBaseLayerName); }

    bool HasAnimation(std::string_view name) const;
    /// The entry of a clip that the racer must have.
    const ClipEntry& RequireClip(std::string_view name) const;

    /// Both are set before `Init`, alike for a bike and its rider.
    std::shared_ptr<WheelieEffect> wheelieEffect;
    float burnoutDelay = 0;

protected:
    struct Transition {
        std::string_view from;
        std::string_view to;
        ConditionPtr condition;
    };

    explicit RacerAnimator(std::shared_ptr<Racer> bike) : bike_(std::move(bike)) {}

    /// Creates the base layer with the way from the cinematic, or the start block, to "idle".
    void CreateStartSequence();
    /// Adds nothing for a racer without the clips.
    void AddRotateReactions();
    void AddWheelie();
    /// Of the transitions that leave one state, the earlier goes first.
    void AddTransitions(std::initializer_list<Transition> transitions);

    bool HasRotateReactions() const;
    /// The name of the player's or the opponent's variant of a clip.
    std::string ForRole(std::string_view stem) const;

    const std::shared_ptr<Racer> bike_;
    const ConditionPtr end_ = std::make_shared<TransitionCondition>(0.1f, true);

private:
    static constexpr std::string_view kBaseLayerName = "Base Layer";

    void LoadAnimations();

    std::map<std::string, ClipEntry, std::less<>> animations_;
};

}  // namespace quartermile
