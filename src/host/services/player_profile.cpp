/*
 * Answers profile questions purely from the virtual getters, so it keeps no state and works for
 * each implementation. Season lookups by index go through `GetSeason`, which asserts the range,
 * whereas a card lookup out of range gives null.
 */
#include "host/services/player_profile.h"

#include <algorithm>

#include "host/engine/assertion.h"

namespace quartermile {

const UpgradeCard* PlayerProfile::GetBikeUpgradeCardPtr(int index) const {
    const std::vector<UpgradeCard>& cards = GetBikeUpgradeCards();
    return index >= 0 && index < std::ssize(cards) ? &cards[static_cast<std::size_t>(index)] : nullptr;
}

const progress::Season& PlayerProfile::GetSeason(int index) const {
    const std::vector<progress::Season>& seasons = GetSeasons();
    Assert(index >= 0 && index < std::ssize(seasons), "the profile has no such season");
    return seasons[index];
}

const progress::Track& PlayerProfile::GetCurrentBossTrackForCurrentSeason() const {
    const progress::Season& season = GetCurrentSeason();
    // Once the index has moved past the last boss race it is held back: index 3 in a season of 3
    // gives min(3, 2) = 2.
    return season.GetBossTrack(std::min(season.GetCurrentBossTrackIndex(), season.GetBossTracksCount() - 1));
}

int PlayerProfile::GetUncompletedLadderTracksCount(int seasonIndex) const {
    const progress::Season& season = GetSeason(seasonIndex);
    // The current index doubles as the number of ladder races won, so index 4 of 10 leaves 6.
    return season.GetLadderTracksCount() - season.GetCurrentLadderTrackIndex();
}

int PlayerProfile::GetLadderWinsCount() const {
    int wins = 0;
    for (const progress::Season& season : GetSeasons()) wins += season.GetCurrentLadderTrackIndex();
    return wins;
}

bool PlayerProfile::IsSideJobUnlocked(int seasonIndex) const {
    const progress::Season& season = GetSeason(seasonIndex);
    // The first season measures ladder wins; a later one needs only to be out of the `Locked`
    // state.
    if (seasonIndex == 0) return season.GetCurrentLadderTrackIndex() >= progress::kLadderWinsForFirstSideJob;
    return season.state != progress::Season::State::Locked;
}

std::vector<upgrades::Levels> PlayerProfile::GetBikesUpgrades() const {
    std::vector<upgrades::Levels> levels;
    for (const BikeId& bikeId : GetBikeIds()) levels.push_back(GetBike(bikeId).bikeUpgrades);
    return levels;
}

}  // namespace quartermile
