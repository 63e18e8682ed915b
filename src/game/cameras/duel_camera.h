#pragma once

#include <memory>

#include "host/engine/cameras/custom_camera.h"
#include "host/engine/tasks.h"
#include "host/services/racer.h"

namespace quartermile {

/// A close side shot of the nose of a bike, for a tight finish.
class DuelCamera final : public CustomCamera {
public:
    explicit DuelCamera(const std::shared_ptr<const Racer>& target);

    void Update() override;

private:
    std::weak_ptr<const Racer> target_;
    Vec3 initialMaxPoint_;
    std::size_t frontWheelIdx_;
};

/// Cuts to the duel camera once the bikes are close together near the finish. Must end before the race level unloads.
class DuelCameraTriggerTask final : public FrameTask {
private:
    void OnExecute() override;
};

}  // namespace quartermile
