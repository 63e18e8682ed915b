#pragma once

#include <memory>

#include "game/animation/racer_animator.h"
#include "host/services/traffic.h"

namespace quartermile {

/// Poses a racer's bike, and drives its traffic-dodge behaviour.
class BikeAnimator final : public RacerAnimator {
public:
    explicit BikeAnimator(std::shared_ptr<Racer> bike) : RacerAnimator(std::move(bike)) {}

    void Init() override;
    void Update() override;
    void Stop() override;

    /// Null before `Init` and after `Stop`.
    const std::shared_ptr<TrafficDodgeBehaviour>& GetDodgeBehaviour() const { return dodgeBehaviour_; }

private:
    void StartWheelsDelegate();
    void ConfigureDodgeBehaviour();
    void CreateBaseLayer();

    std::shared_ptr<TrafficDodgeBehaviour> dodgeBehaviour_;
};

}  // namespace quartermile
