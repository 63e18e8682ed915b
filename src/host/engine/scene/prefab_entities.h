#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/animation/entity_animator.h"
#include "host/engine/cameras/custom_camera.h"
#include "host/engine/scene/scene_entity.h"

namespace quartermile {

class Definition;

/// The named numbers that a surface is drawn with.
class Material {
public:
    explicit Material(const Definition& definition);

    std::optional<std::size_t> FindUniformIdxByName(std::string_view name) const;
    float GetUniformFloat(std::size_t index) const { return uniforms_[index].value; }
    void SetUniformFloat(std::size_t index, float value) { uniforms_[index].value = value; }

private:
    struct Uniform {
        std::string name;
        float value = 0;
    };

    std::vector<Uniform> uniforms_;
};

/// A part of a `PrefabInstance`.
class PrefabEntity : public SceneEntity {
public:
    /// Builds an entity of the definition's "Kind".
    static std::shared_ptr<PrefabEntity> Create(const Definition& definition);

    /// Once a frame while its instance stands in the world.
    virtual void Advance(float /*seconds*/) {}
};

class AnimatedEntity final : public PrefabEntity {
public:
    explicit AnimatedEntity(const Definition& definition);

    void Advance(float seconds) override { animator.Advance(seconds); }

    std::vector<Material> materials;
    std::vector<ClipEntry> animations;
    EntityAnimator animator;
};

/// Looks from its entity at a target, or straight ahead without one.
class EntityCamera final : public CustomCamera {
public:
    void SetFocusTarget(std::weak_ptr<const SceneEntity> target) { target_ = std::move(target); }
    void Update() override;

    Vec3 standpoint;

private:
    std::weak_ptr<const SceneEntity> target_;
};

class CameraEntity final : public PrefabEntity {
public:
    const std::shared_ptr<EntityCamera>& GetCamera() const { return camera_; }
    void Advance(float) override { camera_->standpoint = position; }

private:
    std::shared_ptr<EntityCamera> camera_ = std::make_shared<EntityCamera>();
};

class LightEntity final : public PrefabEntity {
public:
    bool enabled = false;
};

/// Plays one burst each time it is shown, and then hides itself.
class ParticleEntity final : public PrefabEntity {
public:
    explicit ParticleEntity(const Definition& definition);

    void Advance(float seconds) override;

private:
    float burstLength_;
    float shownFor_ = 0;
};

}  // namespace quartermile
