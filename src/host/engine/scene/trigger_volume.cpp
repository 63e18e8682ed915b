/*
 * Entities are watched through weak pointers, and events go out by comparing each one's height
 * with that of the previous update.
 */
#include "host/engine/scene/trigger_volume.h"

#include <algorithm>
#include <utility>

namespace quartermile {

void TriggerVolume::Watch(const SceneEntityPtr& entity) {
    visitors_.push_back({.entity = entity, .lastY = entity->position.y});
}

void TriggerVolume::Update() {
    const BoundingBox box = GetBoundingBox();
    // By index, since a handler may have more entities watched.
    for (std::size_t i = 0; i < visitors_.size(); ++i) {
        // The lock keeps the entity alive while handlers run.
        const SceneEntityPtr who = visitors_[i].entity.lock();
        if (!who) continue;

        const Vec3 now = who->position;
        const float lastY = std::exchange(visitors_[i].lastY, now.y);
        // The height on the path nearest the volume's own: moving from 4 to 15 past a volume at 10
        // gives 10, so a box ending at 12 is still touched.
        const float nearestY = std::clamp(position.y, std::min(lastY, now.y), std::max(lastY, now.y));
        const bool touched = box.Contains({now.x, nearestY, now.z});
        const bool inside = box.Contains(now);
        const bool wasInside = std::exchange(visitors_[i].inside, inside);

        if (touched && !wasInside) Dispatch(TriggerVolumeEvent{true, *who, *this});
        if ((touched || wasInside) && !inside) Dispatch(TriggerVolumeEvent{false, *who, *this});
    }
}

}  // namespace quartermile
