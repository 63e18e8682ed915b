#pragma once

#include <memory>
#include <vector>

#include "host/engine/cameras/camera_pose.h"

namespace quartermile {

/// One link of a camera's chain. While it is not enabled, it is neither updated nor applied.
class CameraModifier {
public:
    /// The id of the engine's and the native modifiers, which nobody looks up.
    static constexpr int kNoId = 0;

    explicit CameraModifier(int id) : id_(id) {}
    CameraModifier(const CameraModifier&) = delete;
    CameraModifier& operator=(const CameraModifier&) = delete;
    virtual ~CameraModifier() = default;

    int GetId() const { return id_; }

    /// Once a frame while its camera is current, before the camera's own `Update`.
    virtual void Update() {}
    virtual CameraPose Apply(const CameraPose& pose) const { return pose; }

    bool enabled = true;

private:
    int id_;
};

/// Base of every camera: it works out a pose each frame, usually by passing a plain one through its modifiers.
class CustomCamera {
public:
    CustomCamera() = default;
    CustomCamera(const CustomCamera&) = delete;
    CustomCamera& operator=(const CustomCamera&) = delete;
    virtual ~CustomCamera() = default;

    /// Once a frame while it is current.
    virtual void Update() = 0;
    /// Called when the director lets go of it: it is neither current nor in the container any more.
    virtual void Dispose() {}

    virtual Vec3 GetPosition() const { return transform_.GetPosition(); }
    virtual Quat GetRotation() const { return transform_.GetRotation(); }
    /// Radians.
    float GetFov() const { return fov_; }

    /// Null when the chain has no modifier of that id, or it is not a `T`.
    template <class T = CameraModifier>
    std::shared_ptr<T> GetEffectById(int id) const {
        return std::dynamic_pointer_cast<T>(FindEffect(id));
    }
    const std::vector<std::shared_ptr<CameraModifier>>& GetEffects() const { return effects_; }
    void UpdateEffects();

protected:
    /// Builds a modifier at the end of the chain.
    template <class T, class... Args>
    std::shared_ptr<T> AddEffect(Args&&... args) {
        auto effect = std::make_shared<T>(std::forward<Args>(args)...);
        effects_.push_back(effect);
        return effect;
    }

    CameraPose ApplyEffectChain(CameraPose pose) const;
    void SetTransform(const CameraPose& pose) { transform_ = pose; }

    float fov_ = 1;

private:
    std::shared_ptr<CameraModifier> FindEffect(int id) const;

    CameraPose transform_;
    std::vector<std::shared_ptr<CameraModifier>> effects_;
};

using CameraPtr = std::shared_ptr<CustomCamera>;

}  // namespace quartermile
