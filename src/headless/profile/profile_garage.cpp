/*
 * Keeps the player's bikes in a vector and the helmets and trails in sets, and loads and saves
 * them. Items from a save, from the starting kit and from callers all go through the same Add
 * methods, which ignore what is already owned and look the item up in the game data. Bikes are
 * found by a linear search in FindBike, on which AddBike and, through IndexOf, both forms of
 * GetBike rest.
 */
#include "headless/profile/profile_garage.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/content/item_json.h"
#include "headless/data/headless_game_data.h"
#include "host/engine/assertion.h"
#include "host/engine/format.h"

namespace quartermile {

ProfileGarage::ProfileGarage() { AddStartingKit(); }

// The kit must come after the saved items. AddBike ignores a bike that is already there, so adding
// the kit first would make the saved upgrades and fuel of the starting bike get lost.
ProfileGarage::ProfileGarage(const DataReader& data) {
    for (const DataReader& bike : data["bikes"].Items()) {
        AddBike({ReadBikeId(bike["id"]), ReadLevels(bike["upgrades"]), bike["fuel"].Int()});
    }
    for (const DataReader& helmet : data["helmets"].Items()) AddHelmet(ReadHelmetId(helmet));
    for (const DataReader& trail : data["trails"].Items()) AddTrail(ReadNitroEffectId(trail));
    // The game counts on every player owning the kit, which may have changed since the save was made.
    AddStartingKit();
}

Json ProfileGarage::Save() const {
    Json bikes = Json::array();
    // The size of the tank is not written, since AddBike takes it from the game data on loading.
    for (const ObtainedBike& bike : bikes_) {
        bikes.push_back(
            {{"id", bike.bikeId}, {"upgrades", ToJson(bike.bikeUpgrades)}, {"fuel", bike.currentFuelPoints}});
    }
    return {{"bikes", bikes}, {"helmets", helmets_}, {"trails", trails_}};
}

std::vector<BikeId> ProfileGarage::GetBikeIds() const {
    std::vector<BikeId> ids;
    ids.reserve(bikes_.size());
    for (const ObtainedBike& bike : bikes_) ids.push_back(bike.bikeId);
    return ids;
}

// The pointer leads into bikes_, so adding another bike can leave it dangling.
const ObtainedBike* ProfileGarage::FindBike(std::string_view bikeId) const {
    const auto bike = std::ranges::find(bikes_, bikeId, &ObtainedBike::bikeId);
    return bike == bikes_.end() ? nullptr : &*bike;
}

void ProfileGarage::AddBike(ObtainedBike bike) {
    if (FindBike(bike.bikeId)) return;
    // The tank size must be set before the fuel is held to it. A bike saved with 9 points whose
    // tank now holds 6 comes back with 6.
    bike.fullFuelPoints = GameData::GetInstance().GetBike(bike.bikeId).fuelPoints;
    bike.currentFuelPoints = std::clamp(bike.currentFuelPoints, 0, bike.fullFuelPoints);
    bikes_.push_back(std::move(bike));
}

// An unknown id is stopped here, as it would make the next start reject the save.

void ProfileGarage::AddHelmet(std::string_view helmetId) {
    Assert(GameData::GetInstance().GetHelmet(helmetId), Format("there is no helmet \"%s\"", helmetId));
    helmets_.emplace(helmetId);
}

void ProfileGarage::AddTrail(std::string_view nitroEffectId) {
    Assert(GameData::GetInstance().GetNitroEffect(nitroEffectId), Format("there is no trail \"%s\"", nitroEffectId));
    trails_.emplace(nitroEffectId);
}

bool ProfileGarage::HasDownloadableItem() const {
    const auto needsDownload = [](const std::string& id) {
        return Hosted<HeadlessGameData>().GetSaleTerms(id).needsDownload;
    };
    return std::ranges::any_of(bikes_, needsDownload, &ObtainedBike::bikeId) ||
           std::ranges::any_of(helmets_, needsDownload) || std::ranges::any_of(trails_, needsDownload);
}

void ProfileGarage::AddStartingKit() {
    const auto& gameData = Hosted<HeadlessGameData>();
    const StartingKit& kit = gameData.GetStartingKit();
    // The bike starts with a full tank.
    AddBike({kit.bike, LevelHelper::GetMinLevels(), gameData.GetBike(kit.bike).fuelPoints});
    AddHelmet(kit.helmet);
    AddTrail(kit.trail);
}

// FindBike points into the vector, so subtracting its start gives the index. An index, unlike the
// const pointer, also serves the GetBike that returns a mutable bike.
std::size_t ProfileGarage::IndexOf(std::string_view bikeId) const {
    const ObtainedBike* bike = FindBike(bikeId);
    if (!bike) AssertionFailed(Format("the player does not own the bike \"%s\"", bikeId));
    return static_cast<std::size_t>(bike - bikes_.data());
}

}  // namespace quartermile
