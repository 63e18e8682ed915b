#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/scene/transforms.h"

namespace quartermile {

class SceneEntity;

struct SceneNode {
    std::string name;
    /// The index of an earlier node; none for a node that hangs on the model itself.
    std::optional<std::size_t> parent;
    /// The pose that the node has while nothing animates it.
    NodePose restPose;
    /// Relative to the parent.
    Mat4 transform;
};

/// The skeleton and the extent of something drawn. It stands where its entity stands.
class SceneModel {
public:
    explicit SceneModel(const SceneEntity& entity) : entity_(entity) {}

    /// Nodes are added before the model is used: adding one moves the others.
    void AddNode(std::string name, const NodePose& restPose, std::optional<std::size_t> parent = {});

    SceneNode& GetNode(std::size_t index) { return nodes_[index]; }
    const SceneNode& GetNode(std::size_t index) const { return nodes_[index]; }
    std::optional<std::size_t> FindNodeIdxByName(std::string_view name) const;
    const SceneNode* FindNodeByName(std::string_view name) const;
    /// The index of a node that must exist.
    std::size_t RequireNodeIdx(std::string_view name) const;

    /// Where one of this model's nodes is in the world.
    Vec3 GetAbsolutePosition(const SceneNode& node) const;

    /// Relative to the entity, at rest.
    BoundingBox initialBoundingBox;

private:
    const SceneEntity& entity_;
    std::vector<SceneNode> nodes_;
};

}  // namespace quartermile
