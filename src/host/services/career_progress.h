#pragma once

#include <memory>
#include <vector>

#include "host/services/reward.h"
#include "host/services/star_task_slot.h"

namespace quartermile {

class StarTask;

namespace progress {

enum class TrackState { Locked, Unlocked, Completed };

struct Track {
    TrackState state = TrackState::Locked;
    /// Of a locked boss: the ladder races still to win.
    int ladderTracksCountToUnlock = 0;
};

/// The ladder wins with which the first season's side job opens.
inline constexpr int kLadderWinsForFirstSideJob = 8;

/// A cycle of `racesForPriceCount` races paid in soft currency, then one paid with a chest.
struct SideJob {
    /// Back to 0 once the chest race is won.
    int currentWonRaces = 0;
    int racesForPriceCount = 0;
};

struct StarTasks {
    int GetCompletedTasksCount(StarTaskSlot slot) const { return completed[slot]; }
    int GetTotalTasksCount(StarTaskSlot slot) const { return total[slot]; }
    int GetCompletedTasksWithinAllSlotsCount() const { return CountAll(completed); }
    int GetTotalTasksWithinAllSlotsCount() const { return CountAll(total); }
    /// The first task of the slot that is not won; null when all are.
    std::shared_ptr<StarTask> GetActualTask(StarTaskSlot slot) const;

    /// The reward of the next star; with all won, that of the last.
    const Reward& GetActualReward() const;
    /// The blueprint that the stars can bring besides their rewards; no bike when they bring none.
    const Blueprint& GetActualBlueprint() const { return blueprint; }
    /// 0 to 1. Only a star that pays hard currency can bring the blueprint.
    float GetActualBlueprintDropChance() const;
    RewardList GetActualRewardWithBlueprint() const;

    int seasonIndex = 0;
    StarCounts completed;
    StarCounts total;
    /// One for each star, in the order they are won.
    std::vector<Reward> starRewards;
    Blueprint blueprint;
    float blueprintChance = 0;
};

/// How far the player has come in one season.
struct Season {
    enum class State { Locked, Unlocked, Completed, UnlockedForStarTasks };

    bool AreStarTasksUnlocked() const { return state == State::UnlockedForStarTasks; }
    int GetLadderTracksCount() const { return static_cast<int>(ladderTracks.size()); }
    /// The number of ladder races won, which is the count once all are.
    int GetCurrentLadderTrackIndex() const;
    int GetBossTracksCount() const { return static_cast<int>(bossTracks.size()); }
    /// Likewise the number of boss races won.
    int GetCurrentBossTrackIndex() const;
    const Track& GetLadderTrack(int index) const;
    const Track& GetBossTrack(int index) const;
    const SideJob& GetSideJob() const { return sideJob; }
    const StarTasks& GetStarTask() const { return starTasks; }

    State state = State::Locked;
    std::vector<Track> ladderTracks;
    std::vector<Track> bossTracks;
    SideJob sideJob;
    StarTasks starTasks;
};

}  // namespace progress

/// On `Game`.
struct SeasonCompletedEvent {
    int index = 0;
};

}  // namespace quartermile
