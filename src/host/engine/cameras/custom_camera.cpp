/*
 * Runs a camera's modifiers in the order they were added, each applied to the pose that the one
 * before returned.
 */
#include "host/engine/cameras/custom_camera.h"

#include <algorithm>

namespace quartermile {

void CustomCamera::UpdateEffects() {
    for (const auto& effect : effects_) {
        if (effect->enabled) effect->Update();
    }
}

CameraPose CustomCamera::ApplyEffectChain(CameraPose pose) const {
    for (const auto& effect : effects_) {
        if (effect->enabled) pose = effect->Apply(pose);
    }
    return pose;
}

std::shared_ptr<CameraModifier> CustomCamera::FindEffect(int id) const {
    // The first match is taken, so of several with `kNoId` only the earliest can be found.
    const auto found = std::ranges::find(effects_, id, &CameraModifier::GetId);
    return found == effects_.end() ? nullptr : *found;
}

}  // namespace quartermile
