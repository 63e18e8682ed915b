#pragma once

#include <map>
#include <memory>
#include <optional>

#include "host/engine/blackboard.h"
#include "host/engine/host.h"
#include "host/services/cc_gift.h"
#include "host/services/race_info.h"

namespace quartermile {

class StarTask;

/// The record of the current run, through which screens pass things to each other. It is not saved; the host starts
/// it from the bike, helmet and trail that were last equipped.
class GameSession : public Service<GameSession> {
public:
    /// Prepares the track of `raceInfo`; comes before the trigger that starts the race.
    virtual void SetupCurrentTrack() = 0;

    /// Makes an owned bike the player's, and the one shown in the menus.
    void EquipBike(const BikeId& bikeId);

    /// `Normal` for a season in which no race was set up yet.
    TrackType GetLastPlayedTrackTypeForSeason(int seasonIndex) const;
    void SetLastPlayedTrackTypeForSeason(TrackType type, int seasonIndex);

    /// None until a race is first set up.
    std::optional<RaceInfo> raceInfo;
    /// The track that `SetupCurrentTrack` last prepared.
    std::optional<TrackData> currentTrack;
    int currentSeasonIdx = 0;
    /// The star task last raced; null before the first.
    std::shared_ptr<StarTask> currentStarTask;

    BikeId playerBikeId;
    BikeRatingInfo playerBikeRating;
    HelmetId selectedHelmetId;
    NitroEffectId playerNitroEffectId;

    /// The bike shown in the menus, which the player may not own.
    BikeId menuSelectedBikeId;
    /// Empty unless the garage shows its trails.
    NitroEffectId menuSelectedNitroEffectId;
    BikeId lastInspectedBikeId;
    HelmetId lastInspectedHelmetId;
    NitroEffectId lastInspectedNitroEffectId;
    std::optional<BikeId> lastUnlockedBikeId;
    void ResetLastUnlockedBikeId() { lastUnlockedBikeId.reset(); }

    ChestPtr generatedChest;
    /// The rule of the box last taken from the store.
    CardsDropRule cardsDropRule;
    /// How the chest-opening scene shows it.
    Chest::Type chestType = Chest::Type::Common;
    std::optional<UpgradeCard> selectedUpgradeCard;
    /// Until the player has acknowledged it.
    std::optional<CCGift> processedCCGift;

    /// The gaps in rating from which a race counts as easy and as hard.
    int bikeRatingDifficultyQuotientEasy = 0;
    int bikeRatingDifficultyQuotientHard = 0;

    /// The social network's error is still to be shown.
    bool scheduleFacebookDisconnectPopup = false;

    Blackboard blackboard;

private:
    std::map<int, TrackType> lastPlayedTrackTypes_;
};

inline GameSession& Session() { return GameSession::GetInstance(); }

/// The set-up of the race that is being run, or was just run; it must exist.
RaceInfo& CurrentRaceInfo();

inline bool IsTestRide() { return CurrentRaceInfo().gameMode == GameModeType::TestRide; }

}  // namespace quartermile
