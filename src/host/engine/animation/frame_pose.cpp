/*
 * Keeps poses by node name in slots that are appended and not removed, so an index from `GetSlot`
 * keeps its node, and writes them into a model.
 */
#include "host/engine/animation/frame_pose.h"

#include <algorithm>

namespace quartermile {

std::size_t FramePose::GetSlot(std::string_view node) {
    const std::size_t slot = std::ranges::find(slots_, node, &Slot::node) - slots_.begin();
    if (slot == slots_.size()) slots_.push_back({.node = std::string(node)});
    return slot;
}

const NodePose* FramePose::FindFrame(std::string_view node) const {
    for (const Slot& slot : slots_) {
        if (slot.pose && slot.node == node) return &*slot.pose;
    }
    return nullptr;
}

void FramePose::ApplyTo(SceneModel& model) {
    for (Slot& slot : slots_) {
        // Names are searched again only for a different model; one that the model lacks stays
        // unbound and is skipped.
        if (slot.boundModel != &model) {
            slot.boundModel = &model;
            slot.boundNode = model.FindNodeIdxByName(slot.node);
        }
        if (slot.pose && slot.boundNode) model.GetNode(*slot.boundNode).transform = Mat4::FromPose(*slot.pose);
    }
}

}  // namespace quartermile
