/*
 * Plays a graph of clips into one pose. Adding a state maps its clip's tracks to slots of that
 * pose, and `Start` enters the state added first. Each update then either takes a transition or
 * samples the current clip. Entering a state copies the pose as it stands, and sampling blends
 * away from that copy until the blend time is over.
 */
#include "host/engine/animation/animator_layer.h"

#include <cmath>
#include <utility>

#include "host/engine/assertion.h"

namespace quartermile {
namespace {

/// Keeps the rounding in a sum of frame lengths from making a clip one frame longer.
constexpr float kClipEndTolerance = 1e-4f;

}  // namespace

AnimatorLayer::AnimatorLayer(const ClipEntry& initial, const Blackboard& blackboard) : blackboard_(blackboard) {
    AddState(initial);
}

ClipState& AnimatorLayer::AddState(const ClipEntry& entry) {
    for (ClipState& state : states_) {
        // The first entry of a name wins; the clip of a later one is ignored.
        if (state.entry.name == entry.name) return state;
    }
    if (!entry.animation) AssertionFailed("the state \"" + entry.name + "\" has no clip");

    // A list never moves its elements, so transitions, `current_` and references held by callers
    // stay valid as states are added.
    ClipState& added = states_.emplace_back(entry, blackboard_);
    for (const NodeTrack& track : entry.animation->tracks) {
        const std::size_t slot = pose_.GetSlot(track.node);
        added.tracks_.resize(pose_.GetSlotCount());
        // Points into the clip, which the state's own entry keeps alive.
        added.tracks_[slot] = &track;
    }
    // A new clip can bring new slots. The older states get null tracks for them, as `Sample`
    // indexes every table up to the same count.
    for (ClipState& state : states_) state.tracks_.resize(pose_.GetSlotCount());
    blendSource_.resize(pose_.GetSlotCount());
    return added;
}

void AnimatorLayer::AddTransition(ClipState& from, ClipState& to, ConditionPtr condition) {
    from.transitions_.push_back({&to, std::move(condition)});
}

void AnimatorLayer::Start() { Enter(states_.front(), 0); }

void AnimatorLayer::Update(float seconds) {
    if (!current_) return;
    time_ += seconds;
    if (const ClipState::Transition* transition = FindTriggered()) {
        Enter(*transition->to, transition->condition->GetDuration());
    } else {
        Sample();
    }
}

const ClipState::Transition* AnimatorLayer::FindTriggered() const {
    // `time_` is not wrapped for a looped clip, so this stays true from the end of its first pass.
    const bool hasEnded = time_ + kClipEndTolerance >= current_->entry.animation->duration;
    for (const ClipState::Transition& transition : current_->transitions_) {
        TransitionCondition& condition = *transition.condition;
        if ((hasEnded || !condition.WaitsForClipEnd()) && condition.IsTriggered(*current_, *transition.to)) {
            return &transition;
        }
    }
    return nullptr;
}

void AnimatorLayer::Enter(const ClipState& state, float blendDuration) {
    const ClipState* old = std::exchange(current_, &state);
    time_ = 0;
    blendDuration_ = blendDuration;
    // Must come before `Sample`, which overwrites the pose that the blend starts from.
    for (std::size_t slot = 0; slot < blendSource_.size(); ++slot) blendSource_[slot] = pose_.GetFrame(slot);
    Sample();
    Dispatch(ClipStateChangedEvent{old ? &old->entry : nullptr, &state.entry});
}

void AnimatorLayer::Sample() {
    const float duration = current_->entry.animation->duration;
    // A looped clip of 2 seconds is read at 1 second when 5 have passed. A zero duration skips
    // `fmod`, which would give NaN, and an unlooped clip runs past its end, where tracks hold
    // their last key.
    const float clipTime = current_->entry.looped && duration > 0 ? std::fmod(time_, duration) : time_;

    for (std::size_t slot = 0; slot < blendSource_.size(); ++slot) {
        const NodeTrack* track = current_->tracks_[slot];
        if (!track) continue;
        const NodePose pose = track->Sample(clipTime);
        // The time test also keeps a blend duration of zero out of the division. A slot that had
        // no pose yet takes the clip's at once.
        const bool blends = time_ < blendDuration_ && blendSource_[slot];
        pose_.SetFrame(blends ? Blend(*blendSource_[slot], pose, time_ / blendDuration_) : pose, slot);
    }
}

}  // namespace quartermile
