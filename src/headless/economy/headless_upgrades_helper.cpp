/*
 * Answers what an upgrade costs, whether the player has the cards for one, and how it changes the
 * figures shown for a bike. The constructor fills a price table per bike class, and GetPrice reads
 * it by a subsystem's current level for both HasAvailableUpgrades and GetSubsystemUpgradePrice.
 * The shown figures all come from ShownValue, which combines a bike's ranges as kParameters says;
 * its callers choose the levels to put in. Nothing here spends cards or changes the profile.
 */
#include "headless/economy/headless_upgrades_helper.h"

#include <algorithm>
#include <cmath>

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"
#include "headless/data/headless_game_data.h"
#include "host/engine/assertion.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

using upgrades::BikeUIParamType;
using upgrades::Level;
using upgrades::Levels;
using upgrades::Subsystem;

// Describes how one shown figure is worked out. The range is a pointer to a member, so one table
// serves every bike.
struct Parameter {
    UpgradeRange BikeFigures::*range;
    /// Each of the two moves it over half of its range.
    std::array<Subsystem, 2> governedBy;
    /// From the unit of the content to the whole numbers shown.
    float scale;
};

// The rows must keep the order of BikeUIParamType and of kBikeUIParamTypes, because the table is
// indexed by the value of the one and by the position in the other. A figure with a single
// subsystem names it twice, so that the average in ShownValue is that subsystem's own value.
constexpr std::array<Parameter, upgrades::kBikeUIParamTypes.size()> kParameters{{
    {&BikeFigures::power, {Subsystem::Engine, Subsystem::Intake}, 1},
    {&BikeFigures::weight, {Subsystem::Body, Subsystem::Body}, 1},
    {&BikeFigures::shiftTime, {Subsystem::Gearbox, Subsystem::Gearbox}, 1000},
    {&BikeFigures::grip, {Subsystem::Wheels, Subsystem::Wheels}, 100},
    {&BikeFigures::nitro, {Subsystem::Nitro, Subsystem::Nitro}, 1},
}};

// Averages what the two governing subsystems give and rounds after scaling. If power is 120 at the
// engine's level and 100 at the intake's, 110 is shown; a shift time of 0.25 is shown as 250.
int ShownValue(std::string_view bikeId, BikeUIParamType type, const Levels& levels) {
    const auto& [member, governedBy, scale] = kParameters[static_cast<std::size_t>(type)];
    const UpgradeRange& range = Hosted<HeadlessGameData>().GetBikeFigures(bikeId).*member;
    const float value = (range.At(levels[governedBy[0]]) + range.At(levels[governedBy[1]])) / 2;
    return static_cast<int>(std::lround(value * scale));
}

/// How `value` compares with the best that any bike reaches.
float ShareOfBest(BikeUIParamType type, int value) {
    const bool lessIsBetter = type == BikeUIParamType::Weight || type == BikeUIParamType::ShiftTime;
    // Starting from the value itself means that nothing can compare as better than the best, even
    // if no bike at its maximum levels reaches it.
    int best = value;
    for (const BikeData& bike : GameData::GetInstance().GetBikes()) {
        const int reached = ShownValue(bike.bikeId, type, LevelHelper::GetMaxLevels());
        best = lessIsBetter ? std::min(best, reached) : std::max(best, reached);
    }
    // Also keeps two zeros from being divided by each other below.
    if (value == best) return 1;
    // Smaller over larger works in both directions: a power of 120 against a best of 150 gives
    // 0.8, and so does a weight of 200 against a best of 160.
    return static_cast<float>(std::min(value, best)) / static_cast<float>(std::max(value, best));
}

upgrades::UpgradePrice ReadPrice(const DataReader& data) {
    data.AllowOnly({"rarity", "cards", "soft", "hard"});
    // The hard price may be left out and then counts as 0.
    const std::optional<DataReader> hard = data.Find("hard");
    return {.rarityType = data["rarity"].Named<Card::Rarity>(kRarityNames),
            .count = data["cards"].Int(1),
            .sc = data["soft"].Int(),
            .hc = hard ? hard->Int() : 0};
}

}  // namespace

HeadlessUpgradesHelper::HeadlessUpgradesHelper(const ContentFolder& content) {
    const DataReader data = content.Read("data/upgrades.json");
    for (const BikeClass bikeClass : {BikeClass::A, BikeClass::B, BikeClass::C, BikeClass::D}) {
        const std::string_view name = NameOf(bikeClass, kBikeClassNames);
        auto& prices = prices_[bikeClass];
        for (const DataReader& price : data[name].Items()) prices.push_back(ReadPrice(price));
        // GetPrice indexes this list by level without a bounds check, so a list of the wrong
        // length has to stop the loading here.
        if (std::ssize(prices) != ToInt(Level::Level6)) data[name].Fail("expected a price for each of the 6 levels");
    }
}

// With `owned` false the answer is the minimum levels even for a bike the player has; with it
// true, a bike not obtained still gets the minimum.
Levels HeadlessUpgradesHelper::GetUpgradesByBike(const BikeData& bike, bool owned) const {
    if (!owned || !Profile().IsBikeObtained(bike.bikeId)) return LevelHelper::GetMinLevels();
    return Profile().GetBike(bike.bikeId).bikeUpgrades;
}

// Looks at cards alone: a subsystem counts as soon as its cards suffice, whether or not the player
// can pay the currency.
bool HeadlessUpgradesHelper::HasAvailableUpgrades(std::string_view bikeId) const {
    if (!Profile().IsBikeObtained(bikeId)) return false;
    const ObtainedBike& bike = Profile().GetBike(bikeId);
    return std::ranges::any_of(upgrades::kSubsystems, [&](Subsystem subsystem) {
        const Level level = bike.bikeUpgrades[subsystem];
        // Must come before GetPrice, which asserts that the level is not the last.
        if (level == Level::Level6) return false;
        const UpgradeCard needed = GetRequiredCards(GetPrice(bikeId, level), subsystem, bike.bikeId);
        return Profile().GetUpgradeCardsCount(needed) >= needed.count;
    });
}

// Prices the next step for the bike chosen in the session. The subsystem must be below Level6, or
// GetPrice asserts.
upgrades::UpgradePrice HeadlessUpgradesHelper::GetSubsystemUpgradePrice(Subsystem subsystem) const {
    const ObtainedBike& bike = Profile().GetBike(Session().playerBikeId);
    return GetPrice(bike.bikeId, bike.bikeUpgrades[subsystem]);
}

upgrades::UIParamAffections HeadlessUpgradesHelper::ComputeUIParamsUpgradeAffection(std::string_view bikeId,
                                                                                    Subsystem subsystem,
                                                                                    const Levels& levels) const {
    // Works on a copy, so the caller's levels stay as they are and serve as the "before" values.
    Levels raised = levels;
    LevelHelper::IncLevel(raised, subsystem);

    upgrades::UIParamAffections affections;
    for (std::size_t i = 0; i < affections.size(); ++i) {
        const BikeUIParamType type = upgrades::kBikeUIParamTypes[i];
        // If raising changed nothing, no figure is marked. The mark follows from which subsystem
        // governs the figure, so it can be set even when rounding leaves the two shown numbers
        // equal.
        const bool isAffected = raised != levels && std::ranges::count(kParameters[i].governedBy, subsystem) > 0;
        affections[i] = {type, isAffected, ShownValue(bikeId, type, levels), ShownValue(bikeId, type, raised)};
    }
    return affections;
}

upgrades::UIParamUpgradeInfo HeadlessUpgradesHelper::GetUpgradeInfo(std::string_view bikeId,
                                                                    BikeUIParamType parameter) const {
    // Passing true picks the player's own levels, which fall back to the minimum for a bike not
    // obtained.
    const int actual = ShownValue(bikeId, parameter, GetUpgradesByBike(GameData::GetInstance().GetBike(bikeId), true));
    const int max = ShownValue(bikeId, parameter, LevelHelper::GetMaxLevels());
    return {actual, ShareOfBest(parameter, actual), max, ShareOfBest(parameter, max)};
}

// The price of leaving `level` stands at that level's own index, so the first entry pays for the
// first upgrade.
const upgrades::UpgradePrice& HeadlessUpgradesHelper::GetPrice(std::string_view bikeId, Level level) const {
    Assert(level != Level::Level6, "a fully upgraded subsystem has no price");
    return prices_.at(GameData::GetInstance().GetBike(bikeId).bikeClass)[static_cast<std::size_t>(level)];
}

}  // namespace quartermile
