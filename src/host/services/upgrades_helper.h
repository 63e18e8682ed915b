#pragma once

#include <array>
#include <string_view>

#include "host/engine/host.h"
#include "host/services/cards.h"

namespace quartermile {

struct BikeData;

namespace upgrades {

/// The figures of a bike that the player is shown.
enum class BikeUIParamType { Power, Weight, ShiftTime, Grip, Nitro };

inline constexpr std::array kBikeUIParamTypes{BikeUIParamType::Power, BikeUIParamType::Weight,
                                              BikeUIParamType::ShiftTime, BikeUIParamType::Grip,
                                              BikeUIParamType::Nitro};

/// The parameter's name as shown: a text key with its "$".
std::string_view ToString(BikeUIParamType parameter);

/// What one level of a subsystem costs.
struct UpgradePrice {
    Card::Rarity rarityType = Card::Rarity::Common;
    /// The cards needed; at least 1.
    int count = 1;
    int sc = 0;
    int hc = 0;
};

/// A parameter as it is and as it would be fully upgraded. The shares, 0 to 1, are greater for the better bike.
struct UIParamUpgradeInfo {
    int actualValue = 0;
    float actualValuePercent = 0;
    int maxValue = 0;
    float maxValuePercent = 0;
};

/// What an upgrade does to one parameter.
struct UIParamAffection {
    BikeUIParamType parameter = BikeUIParamType::Power;
    bool isAffected = false;
    int currentValue = 0;
    int upgradedValue = 0;
};

/// In the order of `kBikeUIParamTypes`.
using UIParamAffections = std::array<UIParamAffection, kBikeUIParamTypes.size()>;

/// The cards that `price` asks for when that subsystem of that bike is upgraded.
UpgradeCard GetRequiredCards(const UpgradePrice& price, Subsystem subsystem, const BikeId& bikeId);

}  // namespace upgrades

/// What upgrades cost and what they do.
class UpgradesHelper : public Service<UpgradesHelper> {
public:
    /// The player's levels when `owned` is asked for and the bike is owned; otherwise the stock levels.
    virtual upgrades::Levels GetUpgradesByBike(const BikeData& bike, bool owned) const = 0;
    /// Whether the player owns the bike and holds the cards for the next level of one of its subsystems.
    virtual bool HasAvailableUpgrades(std::string_view bikeId) const = 0;

    /// Of the next level on the player's current bike. The subsystem must be below `Level6`.
    virtual upgrades::UpgradePrice GetSubsystemUpgradePrice(upgrades::Subsystem subsystem) const = 0;
    /// What the level of `subsystem` after `levels` would change.
    virtual upgrades::UIParamAffections ComputeUIParamsUpgradeAffection(std::string_view bikeId,
                                                                        upgrades::Subsystem subsystem,
                                                                        const upgrades::Levels& levels) const = 0;
    /// Of the bike as the player has it, or of the stock one.
    virtual upgrades::UIParamUpgradeInfo GetUpgradeInfo(std::string_view bikeId,
                                                        upgrades::BikeUIParamType parameter) const = 0;
};

}  // namespace quartermile
