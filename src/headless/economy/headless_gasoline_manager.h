#pragma once

#include <map>

#include "headless/saves/save_manager.h"
#include "host/engine/wall_clock.h"
#include "host/services/gasoline_manager.h"

namespace quartermile {

class ContentFolder;

/// Refuels by the wall clock, so that they go on while the game is closed, at the rates of data/fuel.json.
/// A price set on the session's blackboard replaces the usual one for one refuel.
class HeadlessGasolineManager final : public GasolineManager, private SaveSection, private EventReceiver {
public:
    explicit HeadlessGasolineManager(const ContentFolder& content);

    bool IsRefueling(std::string_view bikeId) const override { return endTimes_.contains(bikeId); }
    bool IsTankFull(std::string_view bikeId) const override;
    bool IsTankEmpty(std::string_view bikeId) const override;
    RefuelInfo GetBaseInfo(std::string_view bikeId) const override { return GetEstimatedInfo(bikeId); }
    RefuelInfo GetEstimatedInfo(std::string_view bikeId) const override;
    RefuelInfo GetCurrentInfo(std::string_view bikeId) const override;
    void AddBike(std::string_view bikeId) override;
    void RefuelToFullTank(std::string_view bikeId) override;

private:
    void Reset() override { endTimes_.clear(); }
    void Load(const DataReader& data) override;
    Json Save() const override;

    int GetSkipCost(int seconds) const;
    void FinishDueRefuels();

    int softCurrencyPerPoint_ = 0;
    int secondsPerPoint_ = 0;
    int secondsSkippedPerHardCurrency_ = 0;
    std::map<BikeId, Timestamp, std::less<>> endTimes_;
};

}  // namespace quartermile
