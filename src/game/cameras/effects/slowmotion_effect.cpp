/*
 * Sets the time scale from the player's place along the track relative to a fixed camera position,
 * not from a timer. The scale eases from 1 to its minimum in the enter zone, holds there between
 * the zones and eases back in the exit zone. Before the enter zone it is left untouched.
 */
#include "game/cameras/effects/slowmotion_effect.h"

#include "game/cameras/effects/script_camera_effect_id.h"
#include "host/engine/frame_clock.h"
#include "host/services/global_params.h"

namespace quartermile {
namespace {

bool IsWithin(float value, Vec2 zone) { return zone.x <= value && value <= zone.y; }

}  // namespace

SlowmotionEffect::SlowmotionEffect(std::weak_ptr<const Racer> player, Vec3 cameraPosition)
    : CameraModifier(ScriptCameraEffectId::Slowmotion), player_(std::move(player)), cameraPosition_(cameraPosition) {
    const auto& params = GlobalParams::GetInstance();
    minTimeScale_ = params.GetFloatParam("SlowmotionTimeScaleFactor");
    enterEasing_ = params.GetEnumParam("SlowmotionInterpFunctionEnter");
    exitEasing_ = params.GetEnumParam("SlowmotionInterpFunctionExit");
    entryMapper_ = {params.GetVec2Param("SlowmotionEnterZone"), {1, minTimeScale_}};
    exitMapper_ = {params.GetVec2Param("SlowmotionExitZone"), {minTimeScale_, 1}};
}

void SlowmotionEffect::Update() {
    const auto player = player_.lock();
    if (!player) return;

    const float past = player->GetFocusPosition().y - cameraPosition_.y;
    // With zones of -10 to -2 and 2 to 8, a player at 0 is between them and gets the minimum. On a
    // shared edge the earlier branch wins.
    if (IsWithin(past, GetEnterZone())) {
        SetTimeScale(entryMapper_.Map(past, enterEasing_));
    } else if (IsWithin(past, GetExitZone())) {
        SetTimeScale(exitMapper_.Map(past, exitEasing_));
    } else if (IsWithin(past, {GetEnterZone().y, GetExitZone().x})) {
        SetTimeScale(minTimeScale_);
    }

    // A fast bike can step over the end of the exit zone between two frames, so the scale is put
    // back to exactly 1 here and does not depend on the mapper reaching its end.
    if (past > GetExitZone().y) {
        enabled = false;
        SetTimeScale(1);
    }
}

}  // namespace quartermile
