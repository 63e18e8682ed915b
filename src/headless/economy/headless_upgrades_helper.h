#pragma once

#include <map>
#include <vector>

#include "host/services/game_data.h"
#include "host/services/upgrades_helper.h"

namespace quartermile {

class ContentFolder;

/// Prices upgrades by bike class and level, from data/upgrades.json, and reads their effects off the bikes' figures.
class HeadlessUpgradesHelper final : public UpgradesHelper {
public:
    explicit HeadlessUpgradesHelper(const ContentFolder& content);

    upgrades::Levels GetUpgradesByBike(const BikeData& bike, bool owned) const override;
    bool HasAvailableUpgrades(std::string_view bikeId) const override;
    upgrades::UpgradePrice GetSubsystemUpgradePrice(upgrades::Subsystem subsystem) const override;
    upgrades::UIParamAffections ComputeUIParamsUpgradeAffection(std::string_view bikeId, upgrades::Subsystem subsystem,
                                                                const upgrades::Levels& levels) const override;
    upgrades::UIParamUpgradeInfo GetUpgradeInfo(std::string_view bikeId,
                                                upgrades::BikeUIParamType parameter) const override;

    /// Of the level after `level`, which must be below `Level6`.
    const upgrades::UpgradePrice& GetPrice(std::string_view bikeId, upgrades::Level level) const;

private:
    std::map<BikeClass, std::vector<upgrades::UpgradePrice>> prices_;
};

}  // namespace quartermile
