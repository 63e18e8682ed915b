#pragma once

#include <memory>
#include <optional>

#include "headless/host_events.h"
#include "headless/race/competitor.h"
#include "headless/race/race_countdown.h"
#include "host/engine/control_scheme.h"
#include "host/services/race_event.h"
#include "host/services/race_info.h"

namespace quartermile {

/// Whether the race acts on this control for as long as a finger rests on it, rather than on a tap: the throttle.
bool IsHeldControl(const Widget& control);

/// The race, from the building of its level to the clearing of it. A stand-in that is installed after this one finds
/// the racers placed on `LevelBuildingEvent`, moved on `SimulateEvent`, and gone on `LevelClearingEvent`.
class HeadlessRace final : public RaceEvent, private RaceGameMode, private EventReceiver {
public:
    HeadlessRace();

    /// The y of the finish line.
    float GetTrackLength() const { return trackLength_; }
    bool HasPlayerFinished() const { return playerFinished_; }

    // These two need a loaded race level.
    const BikePhysics& GetPlayerBike() const { return playerBike_->GetBike(); }
    const BikePhysics& GetOpponentBike() const { return opponentBike_->GetBike(); }

private:
    void ForceEndRace(bool playerWins) override;

    void OnLevelBuilding(const LevelBuildingEvent& event);
    void OnLevelUnload(const LevelUnloadEvent& event);
    void OnLevelClearing(const LevelClearingEvent& event);
    void OnControlAccepted(const ControlAcceptedEvent& event);
    void OnSimulate();

    std::shared_ptr<Racer> MakeRacer(const PlayerRaceInfo& info, bool isPlayer);
    void RunCountdown(float seconds);
    void Launch();
    void RunRace(float seconds);
    void FinishPlayer(const RacerResult& result);
    void FinishOpponent();
    const RacerResult& SettleOpponentResult();

    float trackLength_ = kQuarterMile;
    int lastRacerId_ = 0;
    std::optional<Competitor> playerBike_;
    std::optional<Competitor> opponentBike_;
    std::shared_ptr<RaceCountdown> countdown_;
    /// Settled when the first of the two crosses the line.
    std::optional<RacerResult> opponentResult_;
    bool playerFinished_ = false;
    bool opponentFinished_ = false;
};

}  // namespace quartermile
