/*
 * Builds and orders the lists of bikes, helmets and nitro effects for the garage. Sort fills each
 * list anew from the game data through ListPresent and then orders it with SortByShelf. The single
 * sorts only reorder what is already listed, so an item that has just become present appears after
 * the next full Sort.
 */
#include "headless/economy/headless_sorting_data.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "headless/data/headless_game_data.h"
#include "host/services/build_constants.h"
#include "host/services/dlc_manager.h"
#include "host/services/player_profile.h"
#include "host/services/rewards_helper.h"

namespace quartermile {
namespace {

using Ids = std::vector<std::string>;
using IdSet = std::unordered_set<std::string_view>;

// The order of the values is the order of the lists, because the shelves are compared by value
// when sorting.
enum class Shelf { Owned, OnSale, Locked };

// Ownership comes first, so an item that is owned but whose unlock condition is not met still
// counts as owned.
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
    // Freemium builds count as having the pack, so needsDownload hides nothing there.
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
    // The set holds views into the strings of `ids`, so `ids` must stay untouched until the loop
    // below is done with it.
    const IdSet listed(ids.begin(), ids.end());
    std::vector<std::pair<Shelf, const Item*>> shelved;
    for (const Item& item : items) {
        if (listed.contains(item.*id)) shelved.emplace_back(ShelfOf(item), &item);
    }
    // Within a shelf the addresses keep the order of the data.
    std::ranges::sort(shelved);
    // The list is rebuilt from the items found, so an id that matches no item drops out and one
    // listed twice comes back once per matching item.
    ids.clear();
    for (const auto& [shelf, item] : shelved) ids.push_back(item->*id);
}

}  // namespace

void HeadlessSortingData::Sort() {
    const GameData& data = GameData::GetInstance();
    bikes = ListPresent(data.GetBikes(), &BikeData::bikeId);
    helmets = ListPresent(data.GetHelmets(), &HelmetData::helmetId);
    nitroEffects = ListPresent(data.GetNitroEffects(), &NitroEffectData::nitroEffectId);
    // The lists have to be filled before this point, since sorting an empty list adds nothing to
    // it.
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

// Filters a copy of the sorted list, so the result keeps its shelves and leaves out trails that
// are not present, even when they suit the bike. Before the first Sort it is empty unless the list
// was filled elsewhere.
std::vector<NitroEffectId> HeadlessSortingData::GetNitrofEffectsForBike(std::string_view bikeId) const {
    const Ids& trails = Hosted<HeadlessGameData>().GetBikeFigures(bikeId).suitableTrails;
    const IdSet suits(trails.begin(), trails.end());
    Ids suitable = nitroEffects;
    std::erase_if(suitable, [&](const NitroEffectId& id) { return !suits.contains(id); });
    return suitable;
}

}  // namespace quartermile
