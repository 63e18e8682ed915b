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

TrackData ReadCareerTrack(const DataReader& data, TrackType type, const DataReader& season) {
    data["reward"].Items(kLeastRewardItems);
    TrackData track = ReadTrack(data, type);
    QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN
    track.title = "$" + ReadTextKey(season["title"]);
    QUARTERMILE_GCC_FALSE_WARNING_END
    track.tovraFile = season["level"].String();
    return track;
}

SeasonData ReadSeason(const DataReader& data) {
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
    std::vector<DataReader> items = reward.Items(kLeastRewardItems);
    if (ReadReward(items.back()).type != Reward::Type::Chest) items.back().Fail("a side job ends with a chest");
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
    reward.isCritical = type == HardCurrency;
    return reward;
}

void ReadStarRules(const DataReader& season, const DataReader& starTasks, SeasonRules& rules) {
    const DataReader set = FindStarTaskEntity(starTasks, season["starTasks"]);
    rules.starTaskSet = ProjectDatabase::GetInstance().FindEntityByPath(season["starTasks"].String());
    for (const DataReader& task : set["Tasks"].Items()) {
        ++rules.starTaskCounts[task["Slot"].Named<StarTaskSlot>(kStarTaskSlotNames)];
    }

    const DataReader rewards = season["starRewards"];
    for (const DataReader& reward : rewards.Items(1)) rules.starRewards.push_back(ReadStarReward(reward));
    if (const int stars = CountAll(rules.starTaskCounts); stars != std::ssize(rules.starRewards)) {
        rewards.Fail(Format("expected one reward for each of the %d star tasks", stars));
    }
    const auto blueprint = season.Find("starBlueprint");
    const auto chance = season.Find("starBlueprintChance");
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
        wins = boss["ladderWins"].Int(wins, ladderCount);
        rules.ladderWinsForBoss.push_back(wins);
    }
    rules.racesForPriceCount = CountRacesForPrice(data["sideJob"]["reward"]);
    ReadStarRules(data, starTasks, rules);
    return rules;
}

using BlueprintsPaid = std::map<BikeId, std::int64_t, std::less<>>;

void CountBlueprints(const RewardList& reward, BlueprintsPaid& paid) {
    for (const Reward& item : reward.items) {
        if (item.type == Reward::Type::Blueprint) paid[item.blueprint.bikeId] += item.blueprint.count;
    }
}

/// A ladder race, a boss and a star pay once; a side job pays no blueprint. Blueprints beyond a bike's cost would
/// each announce it again.
void CheckBlueprintsPaid(const DataReader& seasons, const std::vector<SeasonData>& data,
                         const std::vector<SeasonRules>& rules) {
    BlueprintsPaid paid;
    for (const SeasonData& season : data) {
        for (const auto* tracks : {&season.ladderTracks, &season.bossTracks}) {
            for (const TrackData& track : *tracks) CountBlueprints(track.reward, paid);
        }
    }
    for (const SeasonRules& season : rules) {
        CountBlueprints({season.starRewards}, paid);
        const Blueprint brought = season.BroughtByStars();
        if (brought.bikeId.empty()) continue;
        const auto withGold = std::ranges::count(season.starRewards, Reward::Type::HardCurrency, &Reward::type);
        paid[brought.bikeId] += withGold * brought.count;
    }
    for (const auto& [bike, count] : paid) {
        if (const int cost = GameData::GetInstance().GetBlueprintCostForBike(bike); count > cost) {
            seasons.Fail(Format("the career and the star tasks pay %s blueprints of the bike \"%s\", which costs %d",
                                std::to_string(count), bike, cost));
        }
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
    CheckBlueprintsPaid(seasons, seasons_, rules_);
}

SeasonData& HeadlessCareerData::GetSeason(int index) {
    Assert(index >= 0 && index < GetSeasonsCount(), "there is no such season");
    return seasons_[index];
}

const SeasonRules& HeadlessCareerData::GetSeasonRules(int index) const {
    Assert(index >= 0 && index < GetSeasonsCount(), "there is no such season");
    return rules_[index];
}

}  // namespace quartermile
