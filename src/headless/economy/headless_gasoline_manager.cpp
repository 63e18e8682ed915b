/*
 * Refuels bikes over time, holding for each one under way only the moment it ends. `AddBike` sets
 * that moment from the points missing, and each clock tick finishes the refuels that are due
 * through `RefuelToFullTank`, which can also be called early. Prices come from the rates in
 * data/fuel.json unless the session's blackboard overrides them. The end times are saved, so a
 * refuel goes on while the game is closed.
 */
#include "headless/economy/headless_gasoline_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/content/content_folder.h"
#include "headless/host_events.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

/// Keeps a rate times a tank far from overflowing.
constexpr int kHighestRate = 100'000;

// A bike that is not owned has 0 missing, so `IsTankFull` has to check ownership as well.
int MissingPoints(std::string_view bikeId) {
    if (!Profile().IsBikeObtained(bikeId)) return 0;
    const ObtainedBike& bike = Profile().GetBike(bikeId);
    return bike.fullFuelPoints - bike.currentFuelPoints;
}

// An override wins even when it is 0, and is not tied to one bike.
int Price(std::string_view overrideKey, int usualPrice) {
    const Blackboard& overrides = Session().blackboard;
    return overrides.Has(overrideKey) ? overrides.GetIntValue(overrideKey) : usualPrice;
}

}  // namespace

HeadlessGasolineManager::HeadlessGasolineManager(const ContentFolder& content) {
    const DataReader rates = content.Read("data/fuel.json");
    softCurrencyPerPoint_ = rates["softCurrencyPerPoint"].Int(0, kHighestRate);
    secondsPerPoint_ = rates["secondsPerPoint"].Int(1, kHighestRate);
    // At least 1, as `GetSkipCost` divides by it.
    secondsSkippedPerHardCurrency_ = rates["secondsSkippedPerHardCurrency"].Int(1, kHighestRate);

    Hosted<SaveManager>().Add("refuels", *this);
    listeners_.Add<ClockTickedEvent, &HeadlessGasolineManager::FinishDueRefuels>(Hosted<HostEvents>(), this);
}

bool HeadlessGasolineManager::IsTankFull(std::string_view bikeId) const {
    return Profile().IsBikeObtained(bikeId) && MissingPoints(bikeId) == 0;
}

bool HeadlessGasolineManager::IsTankEmpty(std::string_view bikeId) const {
    return !Profile().IsEnoughFuelPoints(bikeId, 1);
}

RefuelInfo HeadlessGasolineManager::GetEstimatedInfo(std::string_view bikeId) const {
    const int points = MissingPoints(bikeId);
    // At 60 seconds a point, 5 missing points take 300 seconds.
    const int seconds = points * secondsPerPoint_;
    return {Price(kStartRefuelCostKey, points * softCurrencyPerPoint_), GetSkipCost(seconds), {seconds}};
}

RefuelInfo HeadlessGasolineManager::GetCurrentInfo(std::string_view bikeId) const {
    const auto refuel = endTimes_.find(bikeId);
    if (refuel == endTimes_.end()) return {};
    const auto seconds = static_cast<int>(std::max<Timestamp>(refuel->second - Now(), 0));
    // The full cost follows from the points missing, while the cost of skipping falls as time
    // passes.
    return {GetEstimatedInfo(bikeId).refuelFullCost, GetSkipCost(seconds), {seconds}};
}

void HeadlessGasolineManager::AddBike(std::string_view bikeId) {
    // A second call must not restart a refuel under way.
    if (IsRefueling(bikeId) || !Profile().IsBikeObtained(bikeId)) return;
    endTimes_.emplace(bikeId, Now() + GetEstimatedInfo(bikeId).time.seconds);
    // The override is good for one refuel; it goes only after the start has been worked out.
    Session().blackboard.Erase(kStartRefuelCostKey);
    Hosted<SaveManager>().MarkChanged();
    Dispatch(BikeRefuelStartedEvent{BikeId(bikeId)});
}

void HeadlessGasolineManager::RefuelToFullTank(std::string_view bikeId) {
    if (!Profile().IsBikeObtained(bikeId)) return;
    // Copied first, as `bikeId` may be the very key that is erased.
    BikeRefuelFinishedEvent finished{BikeId(bikeId)};
    endTimes_.erase(finished.bike);
    // Counted now and not at the start, so a change of fuel in between still ends in a full tank.
    Profile().AddFuelPoints(finished.bike, MissingPoints(finished.bike));
    Session().blackboard.Erase(kSkipRefuelCostKey);
    Hosted<SaveManager>().MarkChanged();
    Dispatch(finished);
}

// Reads the owned bikes and their fuel, so the profile must be loaded before this section.
void HeadlessGasolineManager::Load(const DataReader& data) {
    for (const auto& [bikeId, endTime] : data.Members()) {
        if (!Profile().IsBikeObtained(bikeId)) endTime.Fail("expected a bike that the player owns");
        // A clock that was set back must not make the refuel longer than a new one.
        const Timestamp latest = Now() + GetEstimatedInfo(bikeId).time.seconds;
        // An end time already past becomes the present, and the next tick finishes it.
        endTimes_[bikeId] = std::clamp(endTime.Int64(), Now(), latest);
    }
}

Json HeadlessGasolineManager::Save() const { return endTimes_; }

int HeadlessGasolineManager::GetSkipCost(int seconds) const {
    // Rounds up: at 60 seconds a unit, 61 seconds cost 2, 60 cost 1 and 0 cost nothing.
    return Price(kSkipRefuelCostKey, (seconds + secondsSkippedPerHardCurrency_ - 1) / secondsSkippedPerHardCurrency_);
}

void HeadlessGasolineManager::FinishDueRefuels() {
    // Collected first, as a listener may start or end other refuels.
    std::vector<BikeId> due;
    for (const auto& [bikeId, endTime] : endTimes_) {
        if (endTime <= Now()) due.push_back(bikeId);
    }
    for (const BikeId& bikeId : due) {
        // A listener of an earlier refuel may have ended this one already; finishing it again
        // would send a second event.
        if (IsRefueling(bikeId)) RefuelToFullTank(bikeId);
    }
}

}  // namespace quartermile
