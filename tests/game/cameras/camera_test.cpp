/*
 * Gives the camera tests a race with round tuning values and a clock that they move by hand.
 * StartTuned writes the values into a copy of the shipped content and starts the game on it, and
 * LoadRace goes on to the prerace. A test then uses Place to set the racers and Film to get the
 * view for a chosen frame time, which it can compare with LooksFrom.
 */
#include "game/cameras/camera_test.h"

#include <nlohmann/json.hpp>

#include "host/engine/frame_clock.h"
#include "host/engine/gcc_false_warnings.h"

namespace quartermile {
namespace {

// Merged over the shipped file key by key, so a key not named here keeps its shipped value, and an
// array such as CameraPitch is replaced as a whole.
constexpr std::string_view kRoundTuning = R"({
    "DynamicFovBase": 45, "ActionPhaseCameraExperimentalEnable": false,
    "CameraRailLength": 10, "CameraPitch": [0, 60], "CameraPitchDistance": [0, 8], "CameraPitchInterp": "Linear",
    "CameraMinYaw": -30, "CameraMaxYaw": 45, "HorizontalTargetOffset": [-2, 3],
    "CameraHorizontalTargetOffsetInterp": "Linear", "VerticalTargetOffset": 1, "TopSpeedCameraVerticalOffset": 2,
    "CameraWiggleBikeSpeedLimits": [36, 108], "CameraWiggleFrequencyLimits": [0.4, 0.2],
    "CameraWiggleRadiusLimits": [0, 0],
    "ShiftingCameraZoomEnabled": true, "ShiftingZoomDistance": 2, "ShiftingZoomInTime": 0.5, "ShiftingZoomOutTime": 1,
    "NitroFovCoefficient": 1.2, "NitroBreakawayMaxDistance": 4, "NitroBreakawayTime": 1, "NitroCatchTime": 2,
    "NitroBreakawayInterpFunc": "QuadraticEaseOut", "NitroCatchInterpFunc": "QuadraticEaseIn",
    "TrafficDodgeLeftOffset": [-4, 0, 2], "TrafficDodgeRightOffset": [1, 0, 3], "TrafficDodgeTrembleInterp": "Linear",
    "DuelTriggerDistance": 50, "DuelCameraBikesDelta": 3, "DuelTriggerBikeSpeedDelta": 4,
    "FinishCameraBlockSizeLeft": 30, "FinishCameraBlockSizeRight": 10, "FinishCameraDistanceFromTrack": 8,
    "FinishCameraTrackFrontOffset": 2, "FinishCameraHeight": 3, "FinishCameraBlockYawLimits": [45, 60],
    "FinishCameraTrembleOffsetInterp": "Linear", "FinishCameraTrembleFadeoutTime": 1,
    "SlowmotionEnterZone": [-10, -6], "SlowmotionExitZone": [2, 10], "SlowmotionTimeScaleFactor": 0.2,
    "SlowmotionInterpFunctionEnter": "Linear", "SlowmotionInterpFunctionExit": "QuadraticEaseIn",
    "ExperimentalCameraWinDistance": 4, "ExperimentalCameraDefeatDistance": 2,
    "ExperimentalCameraMinFrameTime": 1, "ExperimentalCameraMaxFrameTime": 3
})";

}  // namespace

// `keys` is the inside of a JSON object, without the braces. It is merged last and so wins:
// "DuelTriggerDistance": 20 replaces the 50 above.
void CameraTest::StartTuned(std::string_view keys) {
    constexpr std::string_view kFile = "data/params/cameras.json";
    content_.CopyShippedContent();
    auto tuning = nlohmann::json::parse(content_.Read(kFile));
    tuning.update(nlohmann::json::parse(kRoundTuning));
    QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN
    tuning.update(nlohmann::json::parse("{" + std::string(keys) + "}"));
    QUARTERMILE_GCC_FALSE_WARNING_END
    content_.Write(kFile, tuning.dump());
    // Has to be set before SetUp, so that the game starts with the edited copy.
    options_.contentDirectory = content_.GetPath();
    RaceTest::SetUp();
}

void CameraTest::LoadRace(std::string_view keys) {
    StartTuned(keys);
    EnterPrerace();
    // Possible only once the race has its racers. Without the offsets, the expected views follow
    // from the positions alone.
    Player().focusOffset = Enemy().focusOffset = {};
}

void CameraTest::SetFrameTime(float seconds) { FrameClock::GetInstance().Advance(seconds); }

// Updates the director and nothing else of the game, so the racers stay where Place put them.
// Throws when there is no view.
CameraView CameraTest::Film(float seconds) {
    SetFrameTime(seconds);
    Director().Update();
    return Director().GetView().value();
}

void CameraTest::Place(Racer& racer, float y, float speed) {
    // The player is at x = 0 and the opponent 4 m to the side.
    racer.position = {racer.isPlayer ? 0.0f : 4.0f, y, 0};
    racer.speed = speed;
}

// Compares directions of length one, so the distance to the target is not checked. The target must
// differ from the position, or there is no direction.
testing::Matcher<CameraView> LooksFrom(Vec3 position, Vec3 target) {
    const auto direction = [](const CameraView& view) { return view.rotation * Vec3::Front(); };
    return testing::AllOf(testing::Field("position", &CameraView::position, IsNear(position)),
                          testing::ResultOf(direction, IsNear(Normalized(target - position))));
}

}  // namespace quartermile
