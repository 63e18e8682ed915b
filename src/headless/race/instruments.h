/*
 * Holds the widgets that display both bikes, found once at construction and refreshed through
 * `Show`.
 */
#pragma once

#include <memory>

#include "headless/race/bike_physics.h"
#include "host/engine/widgets/displays.h"

namespace quartermile {

/// The read-outs of the race screen, which the race drives itself.
class Instruments {
public:
    // `trackLength` divides the distances, so it must not be zero.
    Instruments(const Widget& screen, float trackLength);

    /// Allocates nothing.
    void Show(const BikePhysics& player, const BikePhysics& opponent);

private:
    float trackLength_;
    // Shared ownership keeps the widgets alive for as long as the instruments are.
    std::shared_ptr<ProgressBar> needle_;
    // The two ends of the perfect zone, on the needle's scale.
    std::shared_ptr<ProgressBar> zoneStart_;
    std::shared_ptr<ProgressBar> zoneEnd_;
    std::shared_ptr<ProgressBar> nitro_;
    std::shared_ptr<ProgressBar> playerProgress_;
    std::shared_ptr<ProgressBar> opponentProgress_;
    std::shared_ptr<TextLabel> rpm_;
    std::shared_ptr<TextLabel> shiftLight_;
    std::shared_ptr<TextLabel> gear_;
    std::shared_ptr<TextLabel> speed_;
    std::shared_ptr<TextLabel> speedUnit_;
};

}  // namespace quartermile
