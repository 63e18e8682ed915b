#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/host.h"
#include "host/services/item_ids.h"

namespace quartermile {

enum class BikeClass { A, B, C, D };

struct BikeDisplay {
    /// The model name as shown.
    std::string fullName;
};

struct BikeData {
    BikeId bikeId;
    BikeDisplay bikeDisplay;
    BikeClass bikeClass = BikeClass::D;
    /// The size of the tank.
    int fuelPoints = 0;
    int garageValue = 0;
};

/// What a helmet or a trail adds to every race; 0 is no bonus.
struct VanityItemRewards {
    int softCurrency = 0;
    int prestige = 0;
};

struct VanityItemData {
    /// The key of its name.
    std::string localizationId;
    /// The season that puts it on sale; none when it always is.
    std::optional<int> unlockSeason;
    VanityItemRewards vanityItemRewards;
};

struct HelmetData : VanityItemData {
    HelmetId helmetId;
};

struct NitroEffectData : VanityItemData {
    NitroEffectId nitroEffectId;
};

/// The items of the game. Its records live, unmoved, for the whole run.
class GameData : public Service<GameData> {
public:
    virtual const std::vector<BikeData>& GetBikes() const = 0;
    /// The bike must exist.
    virtual const BikeData& GetBike(std::string_view bikeId) const = 0;
    const BikeDisplay& GetBikeDisplayForBikeId(std::string_view bikeId) const { return GetBike(bikeId).bikeDisplay; }
    virtual const BikeId& GetDefaultBikeId() const = 0;
    /// How many blueprints unlock the bike; 0 when it needs none.
    virtual int GetBlueprintCostForBike(std::string_view bikeId) const = 0;
    /// Whether the bike is part of the content pack, and the pack is not on the device.
    virtual bool BikeNeedsDLC(std::string_view bikeId) const = 0;

    virtual const std::vector<HelmetData>& GetHelmets() const = 0;
    /// Null for an unknown id.
    virtual const HelmetData* GetHelmet(std::string_view helmetId) const = 0;

    virtual const std::vector<NitroEffectData>& GetNitroEffects() const = 0;
    /// Null for an unknown id.
    virtual const NitroEffectData* GetNitroEffect(std::string_view nitroEffectId) const = 0;
    /// Empty when the bike has none.
    virtual NitroEffectId GetDefaultNitroEffectIdForBike(std::string_view bikeId) const = 0;
};

}  // namespace quartermile
