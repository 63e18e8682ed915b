/*
 * Moves a scene decoration along a spline at an even speed, as a task that runs frame by frame.
 * The event's path is timed twice up front; the task then shows the decoration, samples the spline
 * by the time passed, and hides the decoration on finish or abort. Spline keys are in
 * milliseconds, while the task counts its own time in seconds.
 */
#include "game/animation/race_track_deco.h"

#include "host/engine/frame_clock.h"
#include "host/engine/tasks.h"
#include "host/engine/units.h"
#include "host/services/game.h"
#include "host/services/scene_world.h"

namespace quartermile {
namespace {

using Params = RaceTrackSpawnDecoEvent::Params;

constexpr int kStepsPerSegment = 8;

/// A spline that goes from each position to the next in the time that the straight distance takes.
/// Without a speed it takes no time at all.
SplinePath3 TimeByDistance(const std::vector<Vec3>& positions, const Params& params) {
    SplinePath3 spline;
    spline.SetInterpolationType(params.interpolation);
    float time = 0;
    for (const Vec3& position : positions) {
        // The first key stays at 0, and each later one adds the way from the key before it. At
        // speed 20, points 10 apart lie 500 ms apart.
        if (!spline.GetKeys().empty() && params.speed > 0) {
            time += kMillisecondsPerSecond * Length(position - spline.GetKeys().back().value) / params.speed;
        }
        spline.AddKey({position, time, params.tension, params.bias});
    }
    return spline;
}

/// A curve is longer than the straight lines between its keys; timing it in short steps keeps the speed even.
SplinePath3 BuildResampledSpline(const Params& params) {
    const SplinePath3 rough = TimeByDistance(params.path, params);
    std::vector<Vec3> positions;
    const SplineKey3* previous = nullptr;
    for (const SplineKey3& key : rough.GetKeys()) {
        if (previous) {
            const float step = (key.time - previous->time) / kStepsPerSegment;
            // Stops at 1 because the key itself is added after the loop. Keys at 0 and 800 ms give
            // samples at 100 to 700 ms, then the key's own position.
            for (int left = kStepsPerSegment - 1; left > 0; --left) {
                positions.push_back(rough.GetValue(key.time - step * static_cast<float>(left)));
            }
        }
        positions.push_back(key.value);
        previous = &key;
    }
    return TimeByDistance(positions, params);
}

class RaceTrackAnimDecoTask final : public FrameTask, private EventReceiver {
public:
    explicit RaceTrackAnimDecoTask(const Params& params) : deco_(params.deco), spline_(BuildResampledSpline(params)) {
        deco_->visible = false;
        listeners_.Add<LevelUnloadEvent>(Game::GetInstance(), [this] { Abort(); });
    }

private:
    void OnStart() override {
        deco_->visible = true;
        if (spline_.GetKeys().empty()) {
            Complete();
            return;
        }
        runTime_ = spline_.GetKeys().back().time / kMillisecondsPerSecond;
        lastPosition_ = spline_.GetValue(0);
        // There is no earlier position yet, so the heading comes from a point 0.1 ms further on.
        deco_->MoveTo(lastPosition_, spline_.GetValue(0.1f) - lastPosition_);
    }

    void OnExecute() override {
        if (Game::GetInstance().IsPaused()) return;
        // Without a speed the run time is 0, which ends the task on its first unpaused execution.
        if (!(timePassed_ < runTime_)) {
            Complete();
            return;
        }
        timePassed_ += FrameTime();
        // Time has already moved on, so a decoration whose model arrives late joins the path at
        // the current point, not at its start.
        if (!deco_->GetModel()) return;

        const Vec3 position = spline_.GetValue(timePassed_ * kMillisecondsPerSecond);
        deco_->MoveTo(position, position - lastPosition_);
        lastPosition_ = position;
    }

    void OnFinish() override { Release(); }
    void OnAbort() override { Release(); }

    void Release() {
        listeners_.Clear();
        deco_->visible = false;
        deco_.reset();
    }

    SceneEntityPtr deco_;
    SplinePath3 spline_;
    Vec3 lastPosition_;
    float timePassed_ = 0;
    float runTime_ = 0;
};

}  // namespace

void RaceTrackSpawnDeco(const RaceTrackSpawnDecoEvent& event) {
    if (event.params.deco) TaskScheduler::GetInstance().Add(std::make_shared<RaceTrackAnimDecoTask>(event.params));
}

}  // namespace quartermile
