/*
 * Keeps a model's nodes in one list, where parents are named by index, and works out where a node
 * stands in the world. Transforms are relative to the parent, so a position is found by climbing
 * the chain.
 */
#include "host/engine/scene/scene_model.h"

#include <algorithm>

#include "host/engine/assertion.h"
#include "host/engine/scene/scene_entity.h"

namespace quartermile {

void SceneModel::AddNode(std::string name, const NodePose& restPose, std::optional<std::size_t> parent) {
    // Each parent has a lower index than its child, so the climb in `GetAbsolutePosition` cannot
    // loop.
    Assert(!parent || *parent < nodes_.size(), "a node's parent must be added before it");
    nodes_.push_back({std::move(name), parent, restPose, Mat4::FromPose(restPose)});
}

std::optional<std::size_t> SceneModel::FindNodeIdxByName(std::string_view name) const {
    const auto found = std::ranges::find(nodes_, name, &SceneNode::name);
    if (found == nodes_.end()) return std::nullopt;
    return found - nodes_.begin();
}

const SceneNode* SceneModel::FindNodeByName(std::string_view name) const {
    const auto index = FindNodeIdxByName(name);
    return index ? &nodes_[*index] : nullptr;
}

std::size_t SceneModel::RequireNodeIdx(std::string_view name) const {
    const auto index = FindNodeIdxByName(name);
    if (!index) AssertionFailed("the model of \"" + entity_.name + "\" has no node \"" + std::string(name) + '"');
    return *index;
}

Vec3 SceneModel::GetAbsolutePosition(const SceneNode& node) const {
    Vec3 point = node.transform.GetTranslation();
    // Each step takes the point into the next parent's space: (0, 1, 0) under an unrotated parent
    // at (0, 0, 2) becomes (0, 1, 2).
    for (auto parent = node.parent; parent; parent = nodes_[*parent].parent) point = nodes_[*parent].transform * point;
    return entity_.position + Quat::LookingAlong(entity_.direction) * point;
}

}  // namespace quartermile
