/*
 * Builds the catalogue of bikes, helmets and trails, with their prices, figures and the kit of a
 * new player. The items lie in one list per type, but their ids share a single space: `places_`
 * and `saleTerms_` are keyed by id for all three. The constructor's order matters, as trails are
 * entered on the bikes they suit, default trails are checked against those entries, and the
 * starting kit against everything. Afterwards, lookups that may miss return null, and those that
 * need an existing item stop with an assertion.
 */
#include "headless/data/headless_game_data.h"

#include <algorithm>

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"
#include "headless/data/headless_rating_manager.h"
#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/math_helpers.h"
#include "host/services/dlc_manager.h"

namespace quartermile {
namespace {

constexpr int kMostAmount = 10'000'000;
constexpr int kLeastRating = 20;
constexpr int kMostRating = 2000;

// `places` gives a position but not the list it belongs to. A helmet's id at place 1, looked up
// among the bikes, leads to the second bike, whose id differs, so the result is null. The size
// check covers a list too short to have that place.
template <class Item>
const Item* FindItem(const std::vector<Item>& items, const std::map<std::string, std::size_t, std::less<>>& places,
                     std::string_view id, std::string Item::*idField) {
    const auto found = places.find(id);
    if (found == places.end() || found->second >= items.size()) return nullptr;
    // The place may be that of an item of another list.
    const Item& item = items[found->second];
    return item.*idField == id ? &item : nullptr;
}

// For lookups where an unknown id is the caller's mistake; `FindItem` is for those that may miss.
template <class Map>
const typename Map::mapped_type& RequireEntry(const Map& map, std::string_view id) {
    const auto found = map.find(id);
    if (found == map.end()) AssertionFailed(Format("there is no item \"%s\"", id));
    return found->second;
}

int ReadOptionalAmount(const DataReader& data, std::string_view key) {
    const std::optional<DataReader> amount = data.Find(key);
    return amount ? amount->Int(0, kMostAmount) : 0;
}

// Neither end has to be the greater, so a figure may fall with upgrades as well as rise.
UpgradeRange ReadRange(const DataReader& data, float least, float most) {
    const std::vector<DataReader> ends = data.Items();
    if (ends.size() != 2) data.Fail("expected the stock value and the best");
    return {ends[0].Float(least, most), ends[1].Float(least, most)};
}

BikeFigures ReadFigures(const DataReader& bike) {
    BikeFigures figures;
    figures.stockRating = bike["stockRating"].Int(kLeastRating, kMostRating);
    // Both bounds include the least span, so even a bike with the highest stock rating has a valid
    // maximum: a stock rating of 2000 allows exactly 2000 plus the span.
    figures.maxRating = bike["maxRating"].Int(figures.stockRating + kLeastRatingSpan, kMostRating + kLeastRatingSpan);
    figures.gearCount = bike["gears"].Int(2, 8);
    figures.power = ReadRange(bike["power"], 1, 2000);
    figures.weight = ReadRange(bike["weight"], 30, 1000);
    figures.shiftTime = ReadRange(bike["shiftTime"], 0.01f, 1);
    figures.grip = ReadRange(bike["grip"], 0.1f, 5);
    figures.nitro = ReadRange(bike["nitro"], 0, 1000);
    figures.blueprintCost = ReadOptionalAmount(bike, "blueprints");
    return figures;
}

VanityItemData ReadVanityItem(const DataReader& item, int seasonsCount) {
    VanityItemData data;
    data.localizationId = ReadTextKey(item["name"]);
    // An index from 0, so with 5 seasons the last allowed value is 4.
    if (const auto season = item.Find("unlockSeason")) data.unlockSeason = season->Int(0, seasonsCount - 1);
    data.vanityItemRewards = {ReadOptionalAmount(item, "softBonus"), ReadOptionalAmount(item, "prestigeBonus")};
    return data;
}

[[noreturn]] void FailAsUnknown(const DataReader& id, std::string_view what) {
    id.Fail(Format("there is no %s \"%s\"", what, id.String()));
}

}  // namespace

// Linear between the two ends, reaching `max` at `Level6`. Halfway from 100 to 160 gives 130. The
// cast keeps the division from being one of integers, which would drop the fraction.
float UpgradeRange::At(upgrades::Level level) const {
    return MathHelpers::Lerp(stock, max, static_cast<float>(ToInt(level)) / ToInt(upgrades::Level::Level6));
}

HeadlessGameData::HeadlessGameData(const ContentFolder& content) {
    // Counted straight from the file, because `HeadlessCareerData` asks `GameData` for bike costs
    // while it is being built and so cannot be needed here.
    const int seasonsCount = static_cast<int>(content.Read("data/career.json")["seasons"].Items(1).size());
    const std::vector<DataReader> bikes = content.Read("data/bikes.json")["bikes"].Items(1);

    // Bikes come first: `AddTrail` writes into their figures and would find no bike to suit
    // otherwise.
    for (const DataReader& bike : bikes) AddBike(bike);
    for (const DataReader& helmet : content.Read("data/helmets.json")["helmets"].Items(1)) {
        helmet.AllowOnly({"id", "name", "soft", "hard", "needsDownload", "unlockSeason", "softBonus", "prestigeBonus"});
        // The size before the push is the place that the new helmet will take.
        helmets_.push_back({ReadVanityItem(helmet, seasonsCount), AddItem(helmet, helmets_.size())});
    }
    for (const DataReader& trail : content.Read("data/trails.json")["trails"].Items(1)) AddTrail(trail, seasonsCount);
    // A second pass over the bikes, as a default trail can be checked only when all trails are
    // known. Until then the figures hold no default trail.
    for (const DataReader& bike : bikes) {
        const BikeId id = bike["id"].String();
        figures_[id].defaultTrail = ReadTrailFor(id, bike["defaultTrail"]);
    }
    ReadStartingKit(content.Read("data/new_player.json"));
}

const BikeData& HeadlessGameData::GetBike(std::string_view bikeId) const {
    const BikeData* bike = FindBike(bikeId);
    if (!bike) AssertionFailed(Format("there is no bike \"%s\"", bikeId));
    return *bike;
}

int HeadlessGameData::GetBlueprintCostForBike(std::string_view bikeId) const {
    return GetBikeFigures(bikeId).blueprintCost;
}

// True only while the download is still missing; once it is loaded, no bike needs it.
bool HeadlessGameData::BikeNeedsDLC(std::string_view bikeId) const {
    return GetSaleTerms(bikeId).needsDownload && !IS_DLC_LOADED();
}

const HelmetData* HeadlessGameData::GetHelmet(std::string_view helmetId) const {
    return FindItem(helmets_, places_, helmetId, &HelmetData::helmetId);
}

const NitroEffectData* HeadlessGameData::GetNitroEffect(std::string_view nitroEffectId) const {
    return FindItem(trails_, places_, nitroEffectId, &NitroEffectData::nitroEffectId);
}

NitroEffectId HeadlessGameData::GetDefaultNitroEffectIdForBike(std::string_view bikeId) const {
    return GetBikeFigures(bikeId).defaultTrail;
}

const BikeData* HeadlessGameData::FindBike(std::string_view bikeId) const {
    return FindItem(bikes_, places_, bikeId, &BikeData::bikeId);
}

const BikeFigures& HeadlessGameData::GetBikeFigures(std::string_view bikeId) const {
    return RequireEntry(figures_, bikeId);
}

// An unknown trail is merely unsuitable, but an unknown bike stops with an assertion, so callers
// check the bike first.
bool HeadlessGameData::IsTrailSuitable(std::string_view nitroEffectId, std::string_view bikeId) const {
    const std::vector<NitroEffectId>& trails = GetBikeFigures(bikeId).suitableTrails;
    return std::ranges::find(trails, nitroEffectId) != trails.end();
}

const SaleTerms& HeadlessGameData::GetSaleTerms(std::string_view itemId) const {
    return RequireEntry(saleTerms_, itemId);
}

// Registers an item of any type under its id and returns the id. `emplace` does not replace an
// entry, so an id used twice is noticed even when a bike and a trail share it. The place must be
// the one at which the caller then stores the item.
std::string HeadlessGameData::AddItem(const DataReader& item, std::size_t place) {
    const SaleTerms terms{ReadOptionalAmount(item, "soft"), ReadOptionalAmount(item, "hard"),
                          item.OptionalFlag("needsDownload")};
    std::string id = item["id"].String();
    if (id.empty()) item["id"].Fail("expected an id");
    if (!saleTerms_.emplace(id, terms).second) item["id"].Fail(Format("another item has the id \"%s\"", id));
    places_.emplace(id, place);
    return id;
}

void HeadlessGameData::AddBike(const DataReader& bike) {
    bike.AllowOnly({"id", "name", "class", "soft", "hard", "needsDownload", "blueprints", "garageValue", "fuel",
                    "defaultTrail", "stockRating", "maxRating", "gears", "power", "weight", "shiftTime", "grip",
                    "nitro"});
    bikes_.push_back({.bikeId = AddItem(bike, bikes_.size()),
                      .bikeDisplay = {bike["name"].String()},
                      .bikeClass = bike["class"].Named<BikeClass>(kBikeClassNames),
                      .fuelPoints = bike["fuel"].Int(1, 99),
                      .garageValue = bike["garageValue"].Int(0, kMostAmount)});
    // Keyed by the id just stored, after `AddItem` has made sure that it is new.
    figures_.emplace(bikes_.back().bikeId, ReadFigures(bike));
}

void HeadlessGameData::AddTrail(const DataReader& trail, int seasonsCount) {
    trail.AllowOnly(
        {"id", "name", "soft", "hard", "needsDownload", "unlockSeason", "softBonus", "prestigeBonus", "bikes"});
    trails_.push_back({ReadVanityItem(trail, seasonsCount), AddItem(trail, trails_.size())});
    const NitroEffectId& id = trails_.back().nitroEffectId;

    const std::optional<DataReader> onlyBikes = trail.Find("bikes");
    if (!onlyBikes) {
        // A trail that names no bikes suits all of them, which means those added so far.
        for (auto& [bikeId, figures] : figures_) figures.suitableTrails.push_back(id);
        return;
    }
    for (const DataReader& bike : onlyBikes->Items(1)) {
        // Must come before the next two lines: `IsTrailSuitable` asserts on an unknown bike, and
        // `figures_[...]` would create an entry for it.
        if (!FindBike(bike.String())) FailAsUnknown(bike, "bike");
        // The trail's id is new, so a match can only come from an earlier entry of this same list.
        if (IsTrailSuitable(id, bike.String())) bike.Fail("is given twice");
        figures_[bike.String()].suitableTrails.push_back(id);
    }
}

// Looks for the trail before its suitability, so that a misspelt id is reported as unknown and not
// as unsuitable. The bike must already have its figures.
NitroEffectId HeadlessGameData::ReadTrailFor(const BikeId& bikeId, const DataReader& data) const {
    NitroEffectId id = data.String();
    if (!GetNitroEffect(id)) FailAsUnknown(data, "trail");
    if (!IsTrailSuitable(id, bikeId)) data.Fail(Format("\"%s\" does not suit the bike \"%s\"", id, bikeId));
    return id;
}

void HeadlessGameData::ReadStartingKit(const DataReader& kit) {
    // The bike is checked before the trail is read, since `ReadTrailFor` needs a known bike. The
    // trail must suit the bike of the kit, not just exist.
    if (!FindBike(kit["bike"].String())) FailAsUnknown(kit["bike"], "bike");
    if (!GetHelmet(kit["helmet"].String())) FailAsUnknown(kit["helmet"], "helmet");
    startingKit_ = {.softCurrency = kit["soft"].Int(),
                    .hardCurrency = kit["hard"].Int(),
                    .blackMarketCurrency = kit["market"].Int(),
                    .bike = kit["bike"].String(),
                    .helmet = kit["helmet"].String(),
                    .trail = ReadTrailFor(kit["bike"].String(), kit["trail"])};
}

}  // namespace quartermile
