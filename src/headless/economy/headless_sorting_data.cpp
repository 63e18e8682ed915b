#include "headless/economy/headless_sorting_data.h"

#include <algorithm>
#include <utility>

#include "headless/data/headless_game_data.h"
#include "host/services/build_constants.h"
#include "host/services/dlc_manager.h"
#include "host/services/player_profile.h"
#include "host/services/rewards_helper.h"

namespace quartermile {
namespace {

using Ids = std::vector<std::string>;

enum class Shelf { Owned, OnSale, Locked };

Shelf ShelfFor(bool owned, bool unlocked) {
    if (owned) return Shelf::Owned;
    return unlocked ? Shelf::OnSale : Shelf::Locked;
}

Shelf ShelfOf(const BikeData& bike) {
    return ShelfFor(Profile().IsBikeObtained(bike.bikeId), Profile().IsBikeUnlocked(bike.bikeId));
}

Shelf ShelfOf(const HelmetData& helmet) {
    return ShelfFor(Profile().IsHelmetObtained(helmet.helmetId), RewardsHelper::GetInstance().IsUnlocked(helmet));
}

Shelf ShelfOf(const NitroEffectData& trail) {
    return ShelfFor(Profile().IsNitroEffectObtained(trail.nitroEffectId),
                    RewardsHelper::GetInstance().IsUnlocked(trail));
}

template <class Item>
Ids ListPresent(const std::vector<Item>& items, std::string Item::*id) {
    const bool hasPack = Build().VERSION_IS_FREEMIUM || IS_DLC_LOADED();
    Ids ids;
    for (const Item& item : items) {
        const bool isInPack = Hosted<HeadlessGameData>().GetSaleTerms(item.*id).needsDownload;
        if (hasPack || !isInPack || ShelfOf(item) == Shelf::Owned) ids.push_back(item.*id);
    }
    return ids;
}

template <class Item>
void SortByShelf(Ids& ids, const std::vector<Item>& items, std::string Item::*id) {
    std::ranges::sort(ids, {}, [&](const std::string& each) {
        const auto item = std::ranges::find(items, each, id);
        return std::pair(ShelfOf(*item), item - items.begin());
    });
}

}  // namespace

void HeadlessSortingData::Sort() {
    const GameData& data = GameData::GetInstance();
    bikes = ListPresent(data.GetBikes(), &BikeData::bikeId);
    helmets = ListPresent(data.GetHelmets(), &HelmetData::helmetId);
    nitroEffects = ListPresent(data.GetNitroEffects(), &NitroEffectData::nitroEffectId);
    SortBikes();
    SortHelmets();
    SortNitroEffects();
}

void HeadlessSortingData::SortBikes() { SortByShelf(bikes, GameData::GetInstance().GetBikes(), &BikeData::bikeId); }

void HeadlessSortingData::SortHelmets() {
    SortByShelf(helmets, GameData::GetInstance().GetHelmets(), &HelmetData::helmetId);
}

void HeadlessSortingData::SortNitroEffects() {
    SortByShelf(nitroEffects, GameData::GetInstance().GetNitroEffects(), &NitroEffectData::nitroEffectId);
}

std::vector<NitroEffectId> HeadlessSortingData::GetNitrofEffectsForBike(std::string_view bikeId) const {
    Ids suitable = nitroEffects;
    std::erase_if(suitable,
                  [&](const NitroEffectId& id) { return !Hosted<HeadlessGameData>().IsTrailSuitable(id, bikeId); });
    return suitable;
}

}  // namespace quartermile
