#pragma once

#include <memory>
#include <vector>

#include "host/engine/animation/animator_layer.h"
#include "host/engine/events.h"
#include "host/engine/host.h"
#include "host/engine/scene/spline_path.h"
#include "host/services/racer.h"

namespace quartermile {

enum class DodgeSide { None, Left, Right };
/// `Enter` swerves round a car and `TurnBack` looks back at one; `Exit` ends either.
enum class DodgeStage { Enter, TurnBack, Exit };
enum class DodgeBehaviourAnimationSlot { DodgeEnter, DodgeExit, TurnBack };

/// Watches the traffic in one racer's lane and tells its animators when to get out of the way.
class TrafficDodgeBehaviour : public EventTarget {
public:
    /// How long the racer's clip for a move takes; 0 for a move that it cannot make.
    virtual void SetAnimDuration(DodgeBehaviourAnimationSlot slot, float seconds) = 0;
    virtual void Update() = 0;
    /// Must hear the changes of the bike's base layer.
    virtual void OnClipStateChanged(const ClipStateChangedEvent& event) = 0;

    /// How far the bike is beside its lane, to the right.
    virtual float GetTrackOffset() const = 0;
    /// `None` while the bike keeps to its lane.
    virtual DodgeSide GetDodgeSide() const = 0;

    /// Counted from the right.
    int laneIdx = 0;
    /// Set while the bike is on its back wheel, and must land before it can swerve.
    bool locked = false;
};

// On the dodge behaviour.

struct TrafficDodgeStateChangedEvent {
    DodgeStage stage = DodgeStage::Enter;
    DodgeSide side = DodgeSide::None;
};
struct TrafficCarPassedEvent {};

/// The cars on the race track.
class Traffic : public Service<Traffic> {
public:
    virtual std::shared_ptr<TrafficDodgeBehaviour> CreateDodgeBehaviour(std::shared_ptr<const Racer> racer) = 0;
};

/// On `Game`: asks for a decoration to be moved along a path.
struct RaceTrackSpawnDecoEvent {
    struct Params {
        SceneEntityPtr deco;
        std::vector<Vec3> path;
        /// Metres per second.
        float speed = 0;
        SplineInterpolation interpolation = SplineInterpolation::Linear;
        float tension = 0;
        float bias = 0;
    };

    Params params;
};

}  // namespace quartermile
