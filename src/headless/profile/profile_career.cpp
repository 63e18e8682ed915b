/*
 * Turns a few stored counts of wins into the state of each season and its tracks. Only the tallies
 * are saved; the seasons are worked out from them and rebuilt by DeriveSeasons after each load or
 * SetTally, so the two stay in step. Recording a win takes two steps: TallyWin returns a changed
 * copy and stores nothing, and SetTally stores a tally and derives again. LimitsOf asks the career
 * data for the upper bounds each time, both to bound counts and to tell when a season is finished.
 */
#include "headless/profile/profile_career.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/data/headless_career_data.h"
#include "host/engine/assertion.h"
#include "host/engine/math_helpers.h"

namespace quartermile {
namespace {

using progress::TrackState;
using SeasonState = progress::Season::State;

/// The most that each count of a season can reach.
SeasonTally LimitsOf(int seasonIndex) {
    auto& career = Hosted<HeadlessCareerData>();
    const SeasonRules& rules = career.GetSeasonRules(seasonIndex);
    // Each entry of ladderWinsForBoss belongs to one boss, so the length of that list is the
    // number of boss wins to be had.
    return {.ladderWins = static_cast<int>(career.GetSeason(seasonIndex).ladderTracks.size()),
            .bossWins = static_cast<int>(rules.ladderWinsForBoss.size()),
            .sideJobWins = rules.racesForPriceCount,
            .stars = rules.starTaskCounts};
}

// Save writes the star counts as a plain array, and a slot's numeric value is its position there.
// Renumbering the slots would therefore change what existing saves mean.
StarCounts ReadStars(const DataReader& data, const StarCounts& limits) {
    const std::vector<DataReader> counts = data.Items(static_cast<int>(kStarTaskSlots.size()));
    StarCounts stars;
    for (const StarTaskSlot slot : kStarTaskSlots)
        stars[slot] = counts[static_cast<std::size_t>(slot)].Int(0, limits[slot]);
    return stars;
}

StarCounts ClampStars(StarCounts stars, const StarCounts& limits) {
    for (const StarTaskSlot slot : kStarTaskSlots) stars[slot] = std::clamp(stars[slot], 0, limits[slot]);
    return stars;
}

// Tracks of a series are won in order, so one count describes them all. With 2 wins, tracks 0 and
// 1 are completed, track 2 is unlocked if `nextIsOpen`, and track 3 is locked.
TrackState StateInSeries(int index, int wins, bool nextIsOpen) {
    if (index < wins) return TrackState::Completed;
    return index == wins && nextIsOpen ? TrackState::Unlocked : TrackState::Locked;
}

// Boss wins decide first: once all bosses are beaten, `open` no longer matters and the season
// cannot be locked. Ladder races left over then make it Completed, and with none left it is
// UnlockedForStarTasks.
SeasonState StateOf(const SeasonTally& tally, const SeasonTally& limits, bool open) {
    if (tally.bossWins < limits.bossWins) return open ? SeasonState::Unlocked : SeasonState::Locked;
    return tally.ladderWins < limits.ladderWins ? SeasonState::Completed : SeasonState::UnlockedForStarTasks;
}

progress::Season DeriveSeason(int seasonIndex, const SeasonTally& tally, bool open) {
    const SeasonRules& rules = Hosted<HeadlessCareerData>().GetSeasonRules(seasonIndex);
    const SeasonTally limits = LimitsOf(seasonIndex);
    progress::Season season{.state = StateOf(tally, limits, open),
                            .sideJob = {tally.sideJobWins, rules.racesForPriceCount},
                            .starTasks = {seasonIndex, tally.stars, limits.stars, rules.starRewards,
                                          rules.BroughtByStars(), rules.starBlueprintChance}};
    const bool playable = season.state != SeasonState::Locked;

    for (int race = 0; race < limits.ladderWins; ++race) {
        season.ladderTracks.push_back({StateInSeries(race, tally.ladderWins, playable)});
    }
    for (int boss = 0; const int winsNeeded : rules.ladderWinsForBoss) {
        // A boss needs both its ladder wins and its turn. If the bosses need 3 and 6 ladder wins
        // and the tally has 4 ladder wins and 1 boss win, boss 0 is completed, while boss 1 lacks
        // 2 and stays locked.
        const int winsLacking = std::max(winsNeeded - tally.ladderWins, 0);
        season.bossTracks.push_back({StateInSeries(boss++, tally.bossWins, playable && winsLacking == 0), winsLacking});
    }
    return season;
}

}  // namespace

ProfileCareer::ProfileCareer() : tallies_(static_cast<std::size_t>(CareerData::GetInstance().GetSeasonsCount())) {
    DeriveSeasons();
}

// The default constructor runs first and gives every season an empty tally, so a save with fewer
// seasons than the game leaves the later ones untouched.
ProfileCareer::ProfileCareer(const DataReader& data) : ProfileCareer() {
    for (int index = 0; const DataReader& season : data.Items()) {
        // Checked before LimitsOf and the write below, which both need an index within the game's
        // seasons.
        if (index == std::ssize(tallies_)) season.Fail("there is no such season");
        const SeasonTally limits = LimitsOf(index);
        tallies_[index++] = {.unlocked = season["unlocked"].Bool(),
                             .ladderWins = season["ladderWins"].Int(0, limits.ladderWins),
                             .bossWins = season["bossWins"].Int(0, limits.bossWins),
                             .sideJobWins = season["sideJobWins"].Int(0, limits.sideJobWins),
                             .stars = ReadStars(season["stars"], limits.stars)};
    }
    DeriveSeasons();
}

Json ProfileCareer::Save() const {
    Json seasons = Json::array();
    for (const SeasonTally& tally : tallies_) {
        seasons.push_back({{"unlocked", tally.unlocked},
                           {"ladderWins", tally.ladderWins},
                           {"bossWins", tally.bossWins},
                           {"sideJobWins", tally.sideJobWins},
                           {"stars", tally.stars.values}});
    }
    return seasons;
}

int ProfileCareer::GetCurrentSeasonIndex() const {
    // Searches from the back for the last season that is not locked. DeriveSeasons always opens
    // season 0, so with at least one season the search ends there at the latest.
    int index = static_cast<int>(seasons_.size()) - 1;
    while (seasons_[index].state == SeasonState::Locked) --index;
    return index;
}

// Reads the tally and not the derived state, so DeriveSeasons can call it while seasons_ is still
// being rebuilt. Ladder races left unwon do not matter.
bool ProfileCareer::IsCompleted(int seasonIndex) const {
    return GetTally(seasonIndex).bossWins == LimitsOf(seasonIndex).bossWins;
}

// Ladder and boss races count alike; side jobs are left out.
float ProfileCareer::GetShareOfRacesWon() const {
    int won = 0;
    int total = 0;
    for (int index = 0; const SeasonTally& tally : tallies_) {
        const SeasonTally limits = LimitsOf(index++);
        won += tally.ladderWins + tally.bossWins;
        total += limits.ladderWins + limits.bossWins;
    }
    return MathHelpers::Ratio(static_cast<float>(won), static_cast<float>(total));
}

float ProfileCareer::GetShareOfStarsWon() const {
    int won = 0;
    int total = 0;
    for (int index = 0; const SeasonTally& tally : tallies_) {
        won += CountAll(tally.stars);
        total += CountAll(LimitsOf(index++).stars);
    }
    return MathHelpers::Ratio(static_cast<float>(won), static_cast<float>(total));
}

const SeasonTally& ProfileCareer::GetTally(int seasonIndex) const {
    Assert(seasonIndex >= 0 && seasonIndex < std::ssize(tallies_), "there is no such season");
    return tallies_[seasonIndex];
}

// All seasons are derived again, not just this one, because a last boss win here can open the next
// season.
void ProfileCareer::SetTally(int seasonIndex, const SeasonTally& tally) {
    const SeasonTally limits = LimitsOf(seasonIndex);
    tallies_[seasonIndex] = {.unlocked = tally.unlocked,
                             .ladderWins = std::clamp(tally.ladderWins, 0, limits.ladderWins),
                             .bossWins = std::clamp(tally.bossWins, 0, limits.bossWins),
                             .sideJobWins = std::clamp(tally.sideJobWins, 0, limits.sideJobWins),
                             .stars = ClampStars(tally.stars, limits.stars)};
    DeriveSeasons();
}

SeasonTally ProfileCareer::TallyWin(const GameLevelInfo& race) const {
    SeasonTally tally = GetTally(race.seasonIdx);
    const progress::Season& season = seasons_[race.seasonIdx];
    if (race.type == TrackType::SideJob) {
        // The count runs from 0 to racesForPriceCount and then starts over. With 3 races to win it
        // goes 0, 1, 2, 3, 0, so a full count stays visible until the next side job is won.
        tally.sideJobWins = (tally.sideJobWins + 1) % (season.sideJob.racesForPriceCount + 1);
    } else if (race.type == TrackType::Normal && season.GetLadderTrack(race.trackIdx).state == TrackState::Unlocked) {
        ++tally.ladderWins;
    } else if (race.type == TrackType::Boss && season.GetBossTrack(race.trackIdx).state == TrackState::Unlocked) {
        ++tally.bossWins;
    }
    // Winning a completed or locked track again, or a race of another type, returns the tally
    // unchanged.
    return tally;
}

void ProfileCareer::DeriveSeasons() {
    // Assigned in place, so that a screen's reference to a season outlasts a race.
    seasons_.resize(tallies_.size());
    for (int index = 0; index < std::ssize(tallies_); ++index) {
        // The `unlocked` flag opens only its own season. If just season 3 has it and season 0 is
        // not completed, seasons 1 and 2 stay locked while 3 is open.
        const bool open = index == 0 || tallies_[index].unlocked || IsCompleted(index - 1);
        seasons_[index] = DeriveSeason(index, tallies_[index], open);
    }
}

}  // namespace quartermile
