#pragma once

#include <memory>
#include <optional>

#include "host/engine/events.h"
#include "host/engine/host.h"
#include "host/services/racer.h"

namespace quartermile {

enum class CountdownState { Activated, Deactivated, Finished };

/// Activated, ticks 0 to 3, the launch, finished.
class Countdown : public EventTarget {
public:
    virtual bool IsActive() const = 0;
    /// Lets it run, or holds it. Each does nothing when that is already so, or once it has finished.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// On the countdown and on `Game`.
struct CountdownStateChangedEvent {
    CountdownState state = CountdownState::Activated;
};
/// On the countdown.
struct CountdownTickedEvent {
    int second = 0;
};

/// How one racer did, as at the finish line.
struct RacerResult {
    bool isWinner = false;
    /// Seconds.
    float raceTime = 0;
    /// Metres per second.
    float finishSpeed = 0;
    /// None when 100 km/h was not reached.
    std::optional<float> timeTo100KmH;
    bool hadBadStart = false;
};

class RaceGameMode {
public:
    virtual ~RaceGameMode() = default;
    /// Ends the race at once, through the usual finish.
    virtual void ForceEndRace(bool playerWins) = 0;
};

/// The race in progress. The racers and the countdown exist while a race level is loaded, and are null otherwise.
class RaceEvent : public Service<RaceEvent> {
public:
    /// False until the player has finished.
    bool DidPlayerWin() const { return playerRaceInfo.isWinner; }

    std::shared_ptr<Racer> player;
    std::shared_ptr<Racer> enemy;
    std::shared_ptr<Countdown> countdown;
    /// Null unless a race is loaded that the player has yet to finish.
    RaceGameMode* gameMode = nullptr;
    bool hasStarted = false;
    /// Final from the player's finish, like the `time` in the `ratingInfo` of `enemy`; kept until the next race loads.
    RacerResult playerRaceInfo;
};

inline RaceEvent& Race() { return RaceEvent::GetInstance(); }

// The race's events, all on `Game`.

struct IntroCinematicSkippedEvent {};
struct StartCameraFinishedEvent {};
struct RaceStartedEvent {};
struct PlayerFinishedEvent {
    RacerResult raceInfo;
};
struct OpponentFinishedEvent {
    RacerResult raceInfo;
};
struct BestRaceTimeUpdatedEvent {
    float newTime = 0;
    bool isQuarterMile = false;
};
struct ActionPhaseIsGonnaRestartEvent {};
struct GonnaExitRaceEvent {};

}  // namespace quartermile
