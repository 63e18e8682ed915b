#pragma once

#include <memory>
#include <string>

#include "host/engine/events.h"
#include "host/engine/scene/scene_model.h"

namespace quartermile {

/// Something that stands in a level: a racer, a decoration, a trigger volume.
class SceneEntity : public EventTarget {
public:
    /// Without a direction, the entity faces as it did.
    void MoveTo(Vec3 newPosition, Vec3 newDirection) {
        position = newPosition;
        if (newDirection != Vec3{}) direction = Normalized(newDirection);
    }

    /// `size` around `position`.
    BoundingBox GetBoundingBox() const { return {position - size * 0.5f, position + size * 0.5f}; }

    /// Null for an entity that draws nothing.
    SceneModel* GetModel() const { return model_.get(); }
    SceneModel& CreateModel() { return *(model_ = std::make_unique<SceneModel>(*this)); }

    /// No two racers of a run share one.
    int id = 0;
    std::string name;
    bool visible = true;
    Vec3 position;
    Vec3 direction = Vec3::Front();
    Vec3 scale{1, 1, 1};
    Vec3 size;

private:
    std::unique_ptr<SceneModel> model_;
};

using SceneEntityPtr = std::shared_ptr<SceneEntity>;

}  // namespace quartermile
