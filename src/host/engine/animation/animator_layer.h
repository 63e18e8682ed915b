#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/engine/animation/animation_clip.h"
#include "host/engine/animation/frame_pose.h"
#include "host/engine/blackboard.h"
#include "host/engine/events.h"

namespace quartermile {

class ClipState;

/// When a transition is taken, and how. The plain kind always holds, so with `waitsForClipEnd` it marks a clip's end.
class TransitionCondition {
public:
    TransitionCondition(float duration, bool waitsForClipEnd)
        : duration_(duration), waitsForClipEnd_(waitsForClipEnd) {}
    virtual ~TransitionCondition() = default;

    virtual bool IsTriggered(const ClipState& /*from*/, const ClipState& /*to*/) { return true; }

    /// Seconds over which the new clip blends in.
    float GetDuration() const { return duration_; }
    /// Such a condition is not tested until the clip has played to its end once.
    bool WaitsForClipEnd() const { return waitsForClipEnd_; }

private:
    float duration_;
    bool waitsForClipEnd_;
};

using ConditionPtr = std::shared_ptr<TransitionCondition>;

/// A state of an `AnimatorLayer`, which plays one clip.
class ClipState {
public:
    ClipState(ClipEntry clip, const Blackboard& values) : entry(std::move(clip)), blackboard(values) {}

    const ClipEntry entry;
    /// That of the animator that owns the layer.
    const Blackboard& blackboard;

private:
    friend class AnimatorLayer;

    struct Transition {
        ClipState* to;
        ConditionPtr condition;
    };

    std::vector<Transition> transitions_;
    /// By slot of the layer's pose; null where the clip has no track.
    std::vector<const NodeTrack*> tracks_;
};

/// On the layer. There is no old entry when the layer starts.
struct ClipStateChangedEvent {
    const ClipEntry* oldAnimData = nullptr;
    const ClipEntry* animData = nullptr;
};

/// A graph of clips. Each update tests the transitions that leave the current state, in the order added, up to the
/// first that holds, and takes that one. A blend starts from the pose last shown, so it can be cut short smoothly.
/// A node for which the current clip has no track stays as it was.
class AnimatorLayer final : public EventTarget {
public:
    AnimatorLayer(const ClipEntry& initial, const Blackboard& blackboard);

    /// The state of the entry's name, which is added when it is new. The entry must have a clip.
    ClipState& AddState(const ClipEntry& entry);
    void AddTransition(ClipState& from, ClipState& to, ConditionPtr condition);

    void Start();
    void Update(float seconds);
    void Stop() { current_ = nullptr; }

    /// Null unless the layer runs.
    const ClipState* GetCurrentState() const { return current_; }
    FramePose& GetPose() { return pose_; }
    const FramePose& GetPose() const { return pose_; }

private:
    const ClipState::Transition* FindTriggered() const;
    void Enter(const ClipState& state, float blendDuration);
    void Sample();

    const Blackboard& blackboard_;
    std::list<ClipState> states_;
    const ClipState* current_ = nullptr;
    /// Seconds since the current state was entered.
    float time_ = 0;
    float blendDuration_ = 0;
    FramePose pose_;
    std::vector<std::optional<NodePose>> blendSource_;
};

}  // namespace quartermile
