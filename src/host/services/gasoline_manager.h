#pragma once

#include <string>
#include <string_view>

#include "host/engine/events.h"
#include "host/engine/host.h"
#include "host/services/item_ids.h"

namespace quartermile {

struct TimeSpan {
    int seconds = 0;

    /// "4:05", or from an hour on "1:04:05".
    std::string ToString() const;
};

struct RefuelInfo {
    /// Soft currency that starts a timed refuel.
    int refuelFullCost = 0;
    /// Hard currency that ends it at once.
    int skipRefuelCost = 0;
    TimeSpan time;
};

/// Timed refuels of owned bikes. It takes no payment itself.
class GasolineManager : public Service<GasolineManager>, public EventTarget {
public:
    virtual bool IsRefueling(std::string_view bikeId) const = 0;
    virtual bool IsTankFull(std::string_view bikeId) const = 0;
    virtual bool IsTankEmpty(std::string_view bikeId) const = 0;

    /// What starting a refuel costs.
    virtual RefuelInfo GetBaseInfo(std::string_view bikeId) const = 0;
    /// The same cost, with the time that a refuel started now would take.
    virtual RefuelInfo GetEstimatedInfo(std::string_view bikeId) const = 0;
    /// What is left of the running refuel; all 0 when none runs.
    virtual RefuelInfo GetCurrentInfo(std::string_view bikeId) const = 0;

    /// Starts the bike's timed refuel, unless one runs.
    virtual void AddBike(std::string_view bikeId) = 0;
    /// Fills the tank now and ends a running refuel.
    virtual void RefuelToFullTank(std::string_view bikeId) = 0;
};

/// Keys of the session's blackboard: a price that replaces the usual one, for one refuel.
inline constexpr std::string_view kStartRefuelCostKey = "OverridenStartRefuelCost";
inline constexpr std::string_view kSkipRefuelCostKey = "OverridenInstantRefuelCost";

/// On the `GasolineManager`.
struct BikeRefuelStartedEvent {
    BikeId bike;
};
struct BikeRefuelFinishedEvent {
    BikeId bike;
};

}  // namespace quartermile
