/*
 * Reads data/career.json into two parallel lists: the seasons as the game plays them, and the
 * rules against which progress is measured. Each season is read twice, by `ReadSeason` and then by
 * `ReadRules`, and both results are pushed in the same step, so an index means the same season in
 * both. Once all are read, the blueprints paid over the whole career are compared with what the
 * bikes cost. That check asks `GameData`, which must therefore be ready before this object is
 * built.
 */
#include "headless/data/headless_career_data.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"
#include "headless/content/star_task_json.h"
#include "headless/content/track_json.h"
#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/gcc_false_warnings.h"
#include "host/engine/project_database.h"
#include "host/services/game_data.h"

namespace quartermile {
namespace {

/// The career screen has a cell for each of a race's first two items.
constexpr int kLeastRewardItems = 2;

// Only a boss may carry "ladderWins"; on any other race the key is refused instead of being
// ignored. The title and the level file come from the season, so its races share them.
TrackData ReadCareerTrack(const DataReader& data, TrackType type, const DataReader& season) {
    if (type == TrackType::Boss) {
        data.AllowOnly({"length", "fuel", "opponents", "reward", "ladderWins"});
    } else {
        data.AllowOnly({"length", "fuel", "opponents", "reward"});
    }
    // Called only for its check: a reward with fewer than two items fails here, and the list
    // itself is dropped.
    data["reward"].Items(kLeastRewardItems);
    TrackData track = ReadTrack(data, type);
    QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN
    track.title = "$" + ReadTextKey(season["title"]);
    QUARTERMILE_GCC_FALSE_WARNING_END
    track.tovraFile = season["level"].String();
    return track;
}

SeasonData ReadSeason(const DataReader& data) {
    // A misspelt star blueprint or chance would silently be taken as none, or as sure.
    data.AllowOnly({"title", "level", "ladder", "bosses", "sideJob", "starTasks", "starRewards", "starBlueprint",
                    "starBlueprintChance"});
    SeasonData season;
    QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN
    season.title = "$" + ReadTextKey(data["title"]);
    QUARTERMILE_GCC_FALSE_WARNING_END
    for (const DataReader& track : data["ladder"].Items(1)) {
        season.ladderTracks.push_back(ReadCareerTrack(track, TrackType::Normal, data));
    }
    for (const DataReader& track : data["bosses"].Items(1)) {
        season.bossTracks.push_back(ReadCareerTrack(track, TrackType::Boss, data));
    }
    season.sideJobTrack = ReadCareerTrack(data["sideJob"], TrackType::SideJob, data);
    return season;
}

/// A side job pays its items one at a time.
int CountRacesForPrice(const DataReader& reward) {
    // At least two items are required, so there is a last one to test and at least one race that
    // pays currency.
    std::vector<DataReader> items = reward.Items(kLeastRewardItems);
    if (ReadReward(items.back()).type != Reward::Type::Chest) items.back().Fail("a side job ends with a chest");
    // With the chest taken off, one item is left for each race before it: soft, soft, chest gives
    // 2.
    items.pop_back();
    for (const DataReader& item : items) {
        if (ReadReward(item).type != Reward::Type::SoftCurrency) {
            item.Fail("a side job pays soft currency before its chest");
        }
    }
    return static_cast<int>(items.size());
}

Reward ReadStarReward(const DataReader& data) {
    using enum Reward::Type;
    Reward reward = ReadReward(data);
    const Reward::Type type = reward.type;
    if (type != SoftCurrency && type != HardCurrency && type != UpgradeCard && type != Blueprint) {
        data.Fail("a star pays soft or hard currency, cards or blueprints");
    }
    // Follows from the type alone, whatever `ReadReward` has set.
    reward.isCritical = type == HardCurrency;
    return reward;
}

// The task set is looked up twice by the same path: in the file, to count its tasks by slot, and
// in the project database, for the definition that the rules keep a pointer to.
void ReadStarRules(const DataReader& season, const DataReader& starTasks, SeasonRules& rules) {
    const DataReader set = FindStarTaskEntity(starTasks, season["starTasks"]);
    rules.starTaskSet = ProjectDatabase::GetInstance().FindEntityByPath(season["starTasks"].String());
    for (const DataReader& task : set["Tasks"].Items()) {
        ++rules.starTaskCounts[task["Slot"].Named<StarTaskSlot>(kStarTaskSlotNames)];
    }

    const DataReader rewards = season["starRewards"];
    for (const DataReader& reward : rewards.Items(1)) rules.starRewards.push_back(ReadStarReward(reward));
    // Rewards are matched to stars by order, so their numbers must agree: 9 tasks with 8 rewards
    // are refused.
    if (const int stars = CountAll(rules.starTaskCounts); stars != std::ssize(rules.starRewards)) {
        rewards.Fail(Format("expected one reward for each of the %d star tasks", stars));
    }
    const auto blueprint = season.Find("starBlueprint");
    const auto chance = season.Find("starBlueprintChance");
    // Without a blueprint, a chance on its own is an error, and the default chance of 1 is lowered
    // to 0, so that `BroughtByStars` gives none. With a blueprint but no chance, the default stays
    // and the blueprint is sure to come.
    if (!blueprint) {
        if (chance) chance->Fail("the season's stars bring no blueprint");
        rules.starBlueprintChance = 0;
        return;
    }
    rules.starBlueprint = ReadBlueprint(*blueprint);
    if (chance) rules.starBlueprintChance = chance->Float(0, 1);
}

SeasonRules ReadRules(const DataReader& data, const DataReader& starTasks) {
    SeasonRules rules;
    const int ladderCount = static_cast<int>(data["ladder"].Items().size());
    int wins = 0;
    for (const DataReader& boss : data["bosses"].Items()) {
        // The previous boss's wins are the lower bound for the next, and the number of ladder
        // races is the upper one, so each boss can be reached. In a ladder of 10, bosses at 3, 6
        // and 6 pass, while 6 followed by 3 fails.
        wins = boss["ladderWins"].Int(wins, ladderCount);
        rules.ladderWinsForBoss.push_back(wins);
    }
    rules.racesForPriceCount = CountRacesForPrice(data["sideJob"]["reward"]);
    ReadStarRules(data, starTasks, rules);
    return rules;
}

/// Blueprints that the career is sure to pay, and where they stand.
struct BlueprintsPaid {
    DataReader place;
    BikeId bike;
    std::int64_t count;
};

// Each entry keeps the reader of its item, so that a later failure can point to the place in the
// file. Items of other types, a chest among them, are passed over.
void AddBlueprints(const DataReader& reward, std::vector<BlueprintsPaid>& paid) {
    for (const DataReader& item : reward.Items()) {
        const Reward read = ReadReward(item);
        if (read.type == Reward::Type::Blueprint) paid.push_back({item, read.blueprint.bikeId, read.blueprint.count});
    }
}

/// In the order in which a player meets them: a ladder race, a boss and a star pay once, and a side job pays no
/// blueprint. A star blueprint counts only when it is sure to come, with each star of hard currency: one that comes by
/// chance may never come, and a spare one harms nothing, as only the blueprint that completes a bike announces it.
std::vector<BlueprintsPaid> ListBlueprintsPaid(const DataReader& seasons, const std::vector<SeasonRules>& rules) {
    std::vector<BlueprintsPaid> paid;
    const std::vector<DataReader> items = seasons.Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const DataReader& season = items[index];
        for (const char* races : {"ladder", "bosses"}) {
            for (const DataReader& track : season[races].Items()) AddBlueprints(track["reward"], paid);
        }
        AddBlueprints(season["starRewards"], paid);

        // `rules` was filled in the order of the file, so the same index gives the rules of this
        // season.
        const SeasonRules& stars = rules[index];
        const Blueprint& brought = stars.starBlueprint;
        const auto withGold = std::ranges::count(stars.starRewards, Reward::Type::HardCurrency, &Reward::type);
        if (stars.starBlueprintChance >= 1 && !brought.bikeId.empty() && withGold > 0) {
            // One entry stands for all of the season's stars of hard currency: 3 such stars that
            // bring 5 blueprints each make 15.
            paid.push_back({season["starBlueprint"], brought.bikeId, withGold * brought.count});
        }
    }
    return paid;
}

/// Blueprints beyond a bike's cost would only repeat a prize that unlocks nothing. The first that goes beyond is named.
void CheckBlueprintsPaid(const DataReader& seasons, const std::vector<SeasonRules>& rules) {
    // Two passes are needed: the totals must be complete before the second pass can name them in
    // its message, while the running sums find the entry that first exceeds the cost.
    const std::vector<BlueprintsPaid> paid = ListBlueprintsPaid(seasons, rules);
    std::map<BikeId, std::int64_t, std::less<>> total;
    for (const BlueprintsPaid& blueprints : paid) total[blueprints.bike] += blueprints.count;

    std::map<BikeId, std::int64_t, std::less<>> soFar;
    for (const auto& [place, bike, count] : paid) {
        const int cost = GameData::GetInstance().GetBlueprintCostForBike(bike);
        // Reaching the cost exactly is allowed. For a bike that costs 30, payments of 20, 15 and
        // 10 fail at the second, where the sum is 35, and the message gives the total of 45.
        if ((soFar[bike] += count) <= cost) continue;
        place.Fail(
            Format("goes beyond the %d blueprints that the bike \"%s\" costs: the career and the star tasks pay %s",
                   cost, bike, std::to_string(total[bike])));
    }
}

}  // namespace

HeadlessCareerData::HeadlessCareerData(const ContentFolder& content) {
    const DataReader career = content.Read("data/career.json");
    const DataReader starTasks = content.Read(kStarTasksFile);
    quotientEasy_ = career["easyRatingGap"].Int();
    quotientHard_ = career["hardRatingGap"].Int();
    const DataReader seasons = career["seasons"];
    for (const DataReader& season : seasons.Items(1)) {
        seasons_.push_back(ReadSeason(season));
        rules_.push_back(ReadRules(season, starTasks));
    }
    // Must wait for the last season, as the blueprints of one bike may be spread over several.
    CheckBlueprintsPaid(seasons, rules_);
}

// The caller gets the stored season itself, so a change made through the reference lasts. The list
// does not grow after construction, which keeps such references valid.
SeasonData& HeadlessCareerData::GetSeason(int index) {
    Assert(index >= 0 && index < GetSeasonsCount(), "there is no such season");
    return seasons_[index];
}

const SeasonRules& HeadlessCareerData::GetSeasonRules(int index) const {
    Assert(index >= 0 && index < GetSeasonsCount(), "there is no such season");
    return rules_[index];
}

}  // namespace quartermile
