/*
 * Films a race level. Building one puts two trigger volumes at the finish line and hands a
 * sweeping start camera to the director; from then on each late update tests the triggers and
 * moves the director, until the level is cleared. An empty `triggers_` doubles as the sign that no
 * race level is up.
 */
#include "headless/race/race_cameras.h"

#include "headless/race/headless_race.h"
#include "host/engine/cameras/camera_director.h"
#include "host/engine/cameras/post_effects.h"
#include "host/engine/frame_clock.h"
#include "host/engine/math_helpers.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

/// Wide and high enough for every lane.
constexpr Vec3 kTriggerSize{40, 1, 20};

/// Sweeps from before the player's bike to its side, and waits there.
class StartCamera final : public CustomCamera {
public:
    StartCamera() { fov_ = MathHelpers::ToRadians(50); }

    void Update() override {
        elapsed_ += FrameTime();
        // Read anew in each update, so the sweep stays fixed to the bike even if it moves.
        const Vec3 focus = Race().player->GetFocusPosition();
        const float swept = GetInterpolated(Easing::Smooth, elapsed_ / kSweepSeconds);
        SetTransform({focus + MathHelpers::Lerp(kFirstOffset, kLastOffset, swept), focus});
    }

private:
    static constexpr float kSweepSeconds = 3;
    static constexpr Vec3 kFirstOffset{-2, 6, 1.5f};
    static constexpr Vec3 kLastOffset{-3.5f, -1.5f, 0.3f};

    float elapsed_ = 0;
};

}  // namespace

RaceCameras::RaceCameras() {
    PostEffectStack::GetInstance().Add(PostEffectKind::MotionBlur);

    HostEvents& host = Hosted<HostEvents>();
    listeners_.Add<&RaceCameras::OnLevelBuilding>(host, this);
    listeners_.Add<LevelClearingEvent, &RaceCameras::OnLevelClearing>(host, this);
    listeners_.Add<LateUpdateEvent, &RaceCameras::OnLateUpdate>(host, this);
}

void RaceCameras::OnLevelBuilding(const LevelBuildingEvent& event) {
    if (event.levelType != ZD_Type::Game) return;

    const float finishLine = Hosted<HeadlessRace>().GetTrackLength();
    AddTrigger("EndRaceTrigger", finishLine);
    AddTrigger("FinishCameraTrigger", finishLine);
    CameraDirector::GetInstance().SetCamera(std::make_shared<StartCamera>(), 0);
}

void RaceCameras::AddTrigger(std::string name, float startY) {
    const auto trigger = triggers_.emplace_back(std::make_shared<TriggerVolume>());
    trigger->name = std::move(name);
    trigger->scale = trigger->size = kTriggerSize;
    // Half the depth of 1 is added, so a line at 400 gives a position of 400.5, and a box centred
    // there begins at the line.
    trigger->position.y = startY + kTriggerSize.y / 2;
    trigger->Watch(Race().player);
    trigger->Watch(Race().enemy);
    // The level shares ownership with `triggers_`, so both must let go before a trigger dies.
    CurrentLevel().entities.push_back(trigger);
}

void RaceCameras::OnLevelClearing() {
    triggers_.clear();
    CameraDirector::GetInstance().SetCamera(nullptr, 0);
}

void RaceCameras::OnLateUpdate() {
    if (triggers_.empty() || Game::GetInstance().IsPaused()) return;
    // Triggers go first, so a camera that one of them sets is already in place when the director
    // updates.
    for (const auto& trigger : triggers_) trigger->Update();
    CameraDirector::GetInstance().Update();
}

}  // namespace quartermile
