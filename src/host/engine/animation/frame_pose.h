#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/scene/scene_model.h"

namespace quartermile {

/// What a layer makes of its nodes in the current frame. A name is looked up once, for a slot that stays valid.
class FramePose {
public:
    /// The node's slot, which is added when it is new.
    std::size_t GetSlot(std::string_view node);
    std::size_t GetSlotCount() const { return slots_.size(); }

    const std::optional<NodePose>& GetFrame(std::size_t slot) const { return slots_[slot].pose; }

    void SetFrame(const NodePose& pose, std::size_t slot) { slots_[slot].pose = pose; }
    const NodePose* FindFrame(std::string_view node) const;

    /// Poses those of the nodes that the model has.
    void ApplyTo(SceneModel& model);

private:
    struct Slot {
        std::string node;
        std::optional<NodePose> pose;
        const SceneModel* boundModel = nullptr;
        std::optional<std::size_t> boundNode;
    };

    std::vector<Slot> slots_;
};

}  // namespace quartermile
