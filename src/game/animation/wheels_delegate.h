#pragma once

#include <memory>
#include <string_view>

#include "host/engine/animation/state_machine_animator.h"
#include "host/services/racer.h"

namespace quartermile {

/// Spins a bike's wheels: the back one on the spot before the start, both by the distance travelled after it.
class WheelsDelegate final : public ProceduralLayer {
public:
    explicit WheelsDelegate(std::shared_ptr<const Racer> racer);

    void Update() override;

private:
    struct Wheel {
        float radius;
        NodePose pose;
        std::size_t slot;
    };

    Wheel MakeWheel(RacerWheelId id, std::string_view node);
    float GetBurnoutAngle() const;
    void Turn(Wheel& wheel, float angle);

    std::shared_ptr<const Racer> racer_;
    float bikePos_;
    Wheel front_;
    Wheel back_;
};

}  // namespace quartermile
