#pragma once

#include <string_view>

#include "host/engine/curves.h"
#include "host/engine/host.h"
#include "host/engine/vectors.h"

namespace quartermile {

/// What a tuning value is.
enum class ParamKind { Flag, Number, Pair, Triple, Easing };

struct ParamKey {
    std::string_view name;
    ParamKind kind;
};

/// Every key that the game reads, so that a host can make sure of them all before the game runs.
inline constexpr ParamKey kParamKeys[] = {
    {"ActionPhaseCameraExperimentalEnable", ParamKind::Flag},
    {"CameraHorizontalTargetOffsetInterp", ParamKind::Easing},
    {"CameraMaxYaw", ParamKind::Number},
    {"CameraMinYaw", ParamKind::Number},
    {"CameraPitch", ParamKind::Pair},
    {"CameraPitchDistance", ParamKind::Pair},
    {"CameraPitchInterp", ParamKind::Easing},
    {"CameraRailLength", ParamKind::Number},
    {"CameraWiggleBikeSpeedLimits", ParamKind::Pair},
    {"CameraWiggleFrequencyLimits", ParamKind::Pair},
    {"CameraWiggleRadiusLimits", ParamKind::Pair},
    {"DuelCameraBikesDelta", ParamKind::Number},
    {"DuelTriggerBikeSpeedDelta", ParamKind::Number},
    {"DuelTriggerDistance", ParamKind::Number},
    {"DynamicFovBase", ParamKind::Number},
    {"ExperimentalCameraDefeatDistance", ParamKind::Number},
    {"ExperimentalCameraMaxFrameTime", ParamKind::Number},
    {"ExperimentalCameraMinFrameTime", ParamKind::Number},
    {"ExperimentalCameraWinDistance", ParamKind::Number},
    {"FinishCameraBlockSizeLeft", ParamKind::Number},
    {"FinishCameraBlockSizeRight", ParamKind::Number},
    {"FinishCameraBlockYawLimits", ParamKind::Pair},
    {"FinishCameraDistanceFromTrack", ParamKind::Number},
    {"FinishCameraHeight", ParamKind::Number},
    {"FinishCameraTrackFrontOffset", ParamKind::Number},
    {"FinishCameraTrembleAxisAmplitude", ParamKind::Pair},
    {"FinishCameraTrembleAxisFrequency", ParamKind::Pair},
    {"FinishCameraTrembleFadeoutInterp", ParamKind::Easing},
    {"FinishCameraTrembleFadeoutTime", ParamKind::Number},
    {"FinishCameraTrembleOffsetInterp", ParamKind::Easing},
    {"GachaSkipDelay", ParamKind::Number},
    {"HorizontalTargetOffset", ParamKind::Pair},
    {"NitroBreakawayInterpFunc", ParamKind::Easing},
    {"NitroBreakawayMaxDistance", ParamKind::Number},
    {"NitroBreakawayTime", ParamKind::Number},
    {"NitroCatchInterpFunc", ParamKind::Easing},
    {"NitroCatchTime", ParamKind::Number},
    {"NitroFovCoefficient", ParamKind::Number},
    {"ShiftingCameraZoomEnabled", ParamKind::Flag},
    {"ShiftingZoomDistance", ParamKind::Number},
    {"ShiftingZoomInTime", ParamKind::Number},
    {"ShiftingZoomOutTime", ParamKind::Number},
    {"SlowmotionEnterZone", ParamKind::Pair},
    {"SlowmotionExitZone", ParamKind::Pair},
    {"SlowmotionInterpFunctionEnter", ParamKind::Easing},
    {"SlowmotionInterpFunctionExit", ParamKind::Easing},
    {"SlowmotionTimeScaleFactor", ParamKind::Number},
    {"StartBlockCameraTransitionPosInterp", ParamKind::Easing},
    {"StartBlockCameraTransitionRotInterp", ParamKind::Easing},
    {"TopSpeedCameraVerticalOffset", ParamKind::Number},
    {"TrafficDodgeFadeoutTime", ParamKind::Number},
    {"TrafficDodgeLeftOffset", ParamKind::Triple},
    {"TrafficDodgeRightOffset", ParamKind::Triple},
    {"TrafficDodgeTrembleAmplitude", ParamKind::Pair},
    {"TrafficDodgeTrembleFrequency", ParamKind::Pair},
    {"TrafficDodgeTrembleInterp", ParamKind::Easing},
    {"VerticalTargetOffset", ParamKind::Number},
    {"WheelieMaxDuration", ParamKind::Number},
    {"WheelieMaxDurationCoefficient", ParamKind::Pair},
};

/// Tuning values by key: one of its kind for every key of `kParamKeys`, and any others that the content adds. Reading a
/// key that is not there, or as another kind, fails an assertion.
class GlobalParams : public Service<GlobalParams> {
public:
    virtual bool GetBoolParam(std::string_view key) const = 0;
    virtual float GetFloatParam(std::string_view key) const = 0;
    virtual Vec2 GetVec2Param(std::string_view key) const = 0;
    virtual Vec3 GetVec3Param(std::string_view key) const = 0;
    virtual Easing GetEnumParam(std::string_view key) const = 0;

    /// The total prestige at which a player level begins.
    virtual int GetTotalPrestigeForLevel(int level) const = 0;
    /// The prestige that leads from a level to the next.
    virtual int GetPrestigePaceForLevel(int level) const = 0;
    virtual int GetMaxDeclaredPrestigeLevel() const = 0;
};

}  // namespace quartermile
