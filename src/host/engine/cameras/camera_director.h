#pragma once

#include <array>
#include <optional>

#include "host/engine/cameras/custom_camera.h"
#include "host/engine/curves.h"
#include "host/engine/host.h"

namespace quartermile {

enum class GameCamerasContainerSlot { Shifting, Finish, Duel };

/// The race cameras that wait for their turn.
class GameCamerasContainer {
public:
    /// Null for an empty slot, and for a camera that is not a `T`.
    template <class T = CustomCamera>
    std::shared_ptr<T> GetCamera(GameCamerasContainerSlot slot) const {
        return std::dynamic_pointer_cast<T>(cameras_.at(static_cast<std::size_t>(slot)));
    }
    void SetCamera(GameCamerasContainerSlot slot, CameraPtr camera);
    bool Holds(const CameraPtr& camera) const;

private:
    std::array<CameraPtr, 3> cameras_;
};

/// What a renderer would draw from.
struct CameraView {
    Vec3 position;
    Quat rotation;
    float fov = 0;
};

/// Runs the current camera, and blends from one camera to the next.
class CameraDirector final : public Service<CameraDirector> {
public:
    /// Null outside a race.
    const CameraPtr& GetCamera() const { return camera_; }
    /// The view moves from where it is to the new camera in `transition` game seconds; 0 is a cut.
    void SetCamera(CameraPtr camera, float transition);

    /// Once a frame: the current camera's modifiers, then the camera, then the view.
    void Update();
    /// None while there is no camera, and until the first has been updated.
    const std::optional<CameraView>& GetView() const { return view_; }

    GameCamerasContainer gameCamerasContainer;
    /// They also act on a transition under way. The field of view is eased like the position.
    Easing positionInterpolation = Easing::Linear;
    Easing rotationInterpolation = Easing::Linear;

private:
    struct Transition {
        CameraView from;
        float duration = 0;
        float elapsed = 0;
    };

    CameraView AdvanceTransition(const CameraView& to);

    CameraPtr camera_;
    std::optional<CameraView> view_;
    std::optional<Transition> transition_;
};

}  // namespace quartermile
