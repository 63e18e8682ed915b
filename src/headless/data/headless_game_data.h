#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/game_data.h"
#include "host/services/upgrades.h"

namespace quartermile {

class ContentFolder;
class DataReader;

/// A figure of a bike that upgrades move from its stock value to its best.
struct UpgradeRange {
    /// The value at a level of the subsystem that governs it.
    float At(upgrades::Level level) const;

    float stock = 0;
    float max = 0;
};

/// How an item is sold. Both amounts are due; with neither it is free.
struct SaleTerms {
    int soft = 0;
    int hard = 0;
    /// The premium edition has it only once its content pack is downloaded.
    bool needsDownload = false;
};

/// What only the host knows of a bike.
struct BikeFigures {
    int stockRating = 0;
    int maxRating = 0;
    int gearCount = 0;

    /// Horsepower.
    UpgradeRange power;
    /// Kilograms.
    UpgradeRange weight;
    /// Seconds.
    UpgradeRange shiftTime;
    /// The tyres' coefficient of friction.
    UpgradeRange grip;
    /// The horsepower that nitro adds.
    UpgradeRange nitro;

    int blueprintCost = 0;
    NitroEffectId defaultTrail;
    /// The trails that it can wear, in the order of `GetNitroEffects`.
    std::vector<NitroEffectId> suitableTrails;
};

/// What a new player has.
struct StartingKit {
    int softCurrency = 0;
    int hardCurrency = 0;
    int blackMarketCurrency = 0;
    BikeId bike;
    HelmetId helmet;
    NitroEffectId trail;
};

/// The items of data/bikes.json, helmets.json and trails.json, and the kit of data/new_player.json.
class HeadlessGameData final : public GameData {
public:
    explicit HeadlessGameData(const ContentFolder& content);

    const std::vector<BikeData>& GetBikes() const override { return bikes_; }
    const BikeData& GetBike(std::string_view bikeId) const override;
    const BikeId& GetDefaultBikeId() const override { return startingKit_.bike; }
    int GetBlueprintCostForBike(std::string_view bikeId) const override;
    bool BikeNeedsDLC(std::string_view bikeId) const override;
    const std::vector<HelmetData>& GetHelmets() const override { return helmets_; }
    const HelmetData* GetHelmet(std::string_view helmetId) const override;
    const std::vector<NitroEffectData>& GetNitroEffects() const override { return trails_; }
    const NitroEffectData* GetNitroEffect(std::string_view nitroEffectId) const override;
    NitroEffectId GetDefaultNitroEffectIdForBike(std::string_view bikeId) const override;

    /// Null for an unknown id.
    const BikeData* FindBike(std::string_view bikeId) const;
    /// The bike must exist.
    const BikeFigures& GetBikeFigures(std::string_view bikeId) const;
    bool IsTrailSuitable(std::string_view nitroEffectId, std::string_view bikeId) const;
    /// Of a bike, helmet or trail, which must exist.
    const SaleTerms& GetSaleTerms(std::string_view itemId) const;
    const StartingKit& GetStartingKit() const { return startingKit_; }

private:
    /// Its id, which no other bike, helmet or trail has; `place` is where it goes in its own list.
    std::string AddItem(const DataReader& item, std::size_t place);
    void AddBike(const DataReader& bike);
    void AddTrail(const DataReader& trail, int seasonsCount);
    NitroEffectId ReadTrailFor(const BikeId& bikeId, const DataReader& data) const;
    void ReadStartingKit(const DataReader& kit);

    std::vector<BikeData> bikes_;
    std::vector<HelmetData> helmets_;
    std::vector<NitroEffectData> trails_;
    std::map<BikeId, BikeFigures, std::less<>> figures_;
    std::map<std::string, SaleTerms, std::less<>> saleTerms_;
    /// Where each bike, helmet and trail stands in its own list, by its id.
    std::map<std::string, std::size_t, std::less<>> places_;
    StartingKit startingKit_;
};

}  // namespace quartermile
