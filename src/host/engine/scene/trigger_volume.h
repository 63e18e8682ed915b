#pragma once

#include <memory>
#include <vector>

#include "host/engine/scene/scene_entity.h"

namespace quartermile {

/// On the trigger.
struct TriggerVolumeEvent {
    /// True on the way in, false on the way out.
    bool triggered = false;
    const SceneEntity& who;
    const SceneEntity& trigger;
};

/// A box that reports the entities it watches as they enter and leave it.
class TriggerVolume final : public SceneEntity {
public:
    void Watch(const SceneEntityPtr& entity);
    /// Once a frame. An entity that went right through along the track since the last call enters and leaves.
    void Update();

private:
    struct Visitor {
        std::weak_ptr<SceneEntity> entity;
        float lastY = 0;
        bool inside = false;
    };

    std::vector<Visitor> visitors_;
};

}  // namespace quartermile
