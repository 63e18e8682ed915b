/*
 * Runs a race between two `Competitor`s, driven by host events. Building a level creates the
 * racers and the countdown; each simulated frame then advances the countdown or, once `hasStarted`
 * is set, both bikes; clearing the level drops everything. Finishing goes through `FinishPlayer`
 * and `FinishOpponent`, whose flags let each result be announced once per race. The opponent's
 * result is settled a single time in `opponentResult_`, so that the verdict on the player and the
 * later announcement of the opponent agree.
 */
#include "headless/race/headless_race.h"

#include <algorithm>
#include <utility>

#include "headless/race/opponent_rider.h"
#include "headless/race/race_rewards.h"
#include "host/engine/frame_clock.h"
#include "host/engine/sound_player.h"
#include "host/services/cheat_params.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"

namespace quartermile {
namespace {

/// Metres from the middle of the track to the middle of a lane.
constexpr float kLaneOffset = 2;
/// Seconds by which the winner of a forced finish is ahead at least.
constexpr float kForcedLead = 0.5f;

float LengthOfCurrentTrack() {
    const std::optional<TrackData>& track = Session().currentTrack;
    // Without a current track the race is a quarter mile; a half mile is 2 * 402.336 = 804.672 m.
    return track && track->length == TrackLength::HalfMile ? 2 * kQuarterMile : kQuarterMile;
}

const ControlSchemePtr& InstalledScheme() { return ControlSchemeManager::GetInstance().GetUIControlsScheme(); }

bool IsThrottleHeld() { return InstalledScheme() && InstalledScheme()->IsHeld(ControlId::kAcceleration); }

/// What the bike would come to from here in good hands, also from before the launch.
RacerResult ProjectResult(BikePhysics bike) {
    // `RideToFinish` needs a bike in gear. Only the copy is launched here, so the real one stays
    // on the start line.
    if (bike.GetGear() == GearBox::Neutral) bike.Launch();
    return RideToFinish(bike);
}

/// Undoes what a lesson or a camera has slowed or silenced.
void RestoreTimeAndSounds() {
    SetTimeScale(1);
    SoundPlayer::GetInstance().ResumeAll();
}

template <class E>
void AnnounceFinish(E event) {
    TellRewards(event);
    Game::GetInstance().Dispatch(event);
}

}  // namespace

bool IsHeldControl(const Widget& control) {
    // Compared by address: it must be the very widget that is bound. Without a scheme no control
    // counts as held.
    return InstalledScheme() && InstalledScheme()->FindBound(ControlId::kAcceleration).get() == &control;
}

HeadlessRace::HeadlessRace() {
    HostEvents& host = Hosted<HostEvents>();
    listeners_.Add<&HeadlessRace::OnLevelBuilding>(host, this);
    listeners_.Add<&HeadlessRace::OnLevelClearing>(host, this);
    // The event is named because `OnSimulate` takes no parameter from which it could be deduced.
    listeners_.Add<SimulateEvent, &HeadlessRace::OnSimulate>(host, this);
    listeners_.Add<&HeadlessRace::OnLevelUnload>(Game::GetInstance(), this);
    listeners_.Add<&HeadlessRace::OnControlAccepted>(ControlSchemeManager::GetInstance(), this);
}

void HeadlessRace::OnLevelBuilding(const LevelBuildingEvent& event) {
    if (event.levelType != ZD_Type::Game) return;

    // Must precede the making of the bikes, which take the length with them.
    trackLength_ = LengthOfCurrentTrack();
    playerRaceInfo = {};
    opponentResult_.reset();
    playerFinished_ = false;
    opponentFinished_ = false;
    gameMode = this;
    Cheats::CheatParams::GetInstance().Helper.ForcedFinish = false;
    countdown = countdown_ = std::make_shared<RaceCountdown>([this] { Launch(); });

    // The opponent needs its nitro to ride the time of its rating; to the player, nitro is a gain on that time.
    const PlayerRaceInfo& mine = CurrentRaceInfo().playerInfo;
    const PlayerRaceInfo& theirs = CurrentRaceInfo().opponentInfo;
    // The pace comes from the quarter-mile rating on a half-mile track too; only the distance
    // ridden grows.
    const float myPace = PaceForQuarterMileTime(mine.bikeRatingInfo.time, upgrades::Level::Level0);
    const float theirPace = PaceForQuarterMileTime(theirs.bikeRatingInfo.time, theirs.nitroLevel);
    player = MakeRacer(mine, true);
    enemy = MakeRacer(theirs, false);
    playerBike_.emplace(player, BikePhysics(myPace, mine.nitroLevel, trackLength_));
    opponentBike_.emplace(enemy, BikePhysics(theirPace, theirs.nitroLevel, trackLength_));

    // Sent only when both racers and both bikes exist, so a listener to the first event can
    // already reach the opponent.
    Game::GetInstance().Dispatch(BikeEntityClonedEvent{true, *player});
    Game::GetInstance().Dispatch(BikeEntityClonedEvent{false, *enemy});
}

std::shared_ptr<Racer> HeadlessRace::MakeRacer(const PlayerRaceInfo& info, bool isPlayer) {
    auto racer = std::make_shared<Racer>();
    // The counter is not reset between races, so a racer never shares an id with one from an
    // earlier level.
    racer->id = ++lastRacerId_;
    racer->isPlayer = isPlayer;
    racer->bikeId = info.bikeId;
    racer->bikeClass = GameData::GetInstance().GetBike(info.bikeId).bikeClass;
    racer->ratingInfo = info.bikeRatingInfo;
    // The cameras count on the opponent being to the right.
    racer->position.x = isPlayer ? -kLaneOffset : kLaneOffset;
    return racer;
}

void HeadlessRace::OnLevelUnload(const LevelUnloadEvent& event) {
    // A winner who hurries through the results must not lose the tasks that count the opponent's finish.
    if (event.levelType == ZD_Type::Game && playerFinished_) FinishOpponent();
}

void HeadlessRace::OnLevelClearing(const LevelClearingEvent& event) {
    if (event.levelType != ZD_Type::Game) return;

    // The racers are still held here, so listeners can use them one last time before they are let
    // go.
    player->Dispatch(BikeUnloadEvent{});
    enemy->Dispatch(BikeUnloadEvent{});
    // An empty `playerBike_` is what makes the control and simulate handlers do nothing until the
    // next race is built.
    playerBike_.reset();
    opponentBike_.reset();
    player = enemy = nullptr;
    countdown = countdown_ = nullptr;
    gameMode = nullptr;
    hasStarted = false;
    RestoreTimeAndSounds();
}

void HeadlessRace::OnControlAccepted(const ControlAcceptedEvent& event) {
    if (!playerBike_) return;
    // Taps before the launch or after the line have no effect, because the bike refuses to shift
    // or burn outside the race.
    if (event.id == ControlId::kShiftUp) playerBike_->Shift(+1);
    if (event.id == ControlId::kShiftDown) playerBike_->Shift(-1);
    if (event.id == ControlId::kNitro) playerBike_->FireNitro();
}

void HeadlessRace::OnSimulate() {
    const float seconds = FrameTime();
    if (!playerBike_ || seconds <= 0) return;
    if (hasStarted) {
        RunRace(seconds);
    } else if (!playerFinished_) {
        // A finish forced before the launch leaves `hasStarted` false; without this check the
        // countdown would go on and could launch a race that is already decided.
        RunCountdown(seconds);
    }
}

void HeadlessRace::RunCountdown(float seconds) {
    playerBike_->Rev(IsThrottleHeld(), seconds);
    opponentBike_->Rev(ChooseOpponentMoves(GetOpponentBike()).throttle, seconds);
    // Comes after the revving, so a launch set off by the countdown is judged at this frame's rpm.
    countdown_->Advance(seconds);
}

void HeadlessRace::Launch() {
    hasStarted = true;
    // Listeners see `hasStarted` set while both bikes are still in neutral; the gear events
    // follow.
    Game::GetInstance().Dispatch(RaceStartedEvent{});
    playerBike_->Launch();
    opponentBike_->Launch();
}

void HeadlessRace::RunRace(float seconds) {
    const RiderMoves moves = ChooseOpponentMoves(GetOpponentBike());
    if (moves.shiftUp) opponentBike_->Shift(+1);
    if (moves.nitro) opponentBike_->FireNitro();
    playerBike_->Advance(seconds);
    opponentBike_->Advance(seconds);

    const std::optional<RacerResult>& mine = GetPlayerBike().GetResult();
    const bool opponentIsOver = GetOpponentBike().GetResult().has_value();
    // When both cross in one frame, the winner is announced first. With the opponent at 11.98 s
    // and the player at 12.00 s it finishes here; at 12.01 s it waits until after the player.
    if (opponentIsOver && SettleOpponentResult().isWinner) FinishOpponent();
    if (mine) FinishPlayer(*mine);
    if (opponentIsOver) FinishOpponent();
}

const RacerResult& HeadlessRace::SettleOpponentResult() {
    if (!opponentResult_) {
        const std::optional<RacerResult>& mine = GetPlayerBike().GetResult();
        // If the opponent is still riding, a copy is ridden to the line to learn its time; if it
        // is over, its own result comes back unchanged.
        opponentResult_ = RideToFinish(GetOpponentBike());
        // An equal time goes to the player. With no player result yet, the opponent is the first
        // across.
        opponentResult_->isWinner = !mine || opponentResult_->raceTime < mine->raceTime;
        enemy->ratingInfo.time = opponentResult_->raceTime;
    }
    return *opponentResult_;
}

void HeadlessRace::ForceEndRace(bool playerWins) {
    RacerResult mine = ProjectResult(GetPlayerBike());
    RacerResult& theirs = opponentResult_.emplace(ProjectResult(GetOpponentBike()));
    RacerResult& loser = playerWins ? theirs : mine;
    // Only the loser's time is moved, and only if the gap is too small. For a player win at 12.0
    // s, an opponent projected at 11.0 s gets 12.5 s, while one at 13.0 s keeps its time.
    loser.raceTime = std::max(loser.raceTime, (playerWins ? mine : theirs).raceTime + kForcedLead);
    theirs.isWinner = !playerWins;
    enemy->ratingInfo.time = theirs.raceTime;

    RestoreTimeAndSounds();
    // Before the finish is announced, so that a lesson which answers it with a trigger has the last word.
    GameLogic::EmitTrigger("to_raceOutcome");
    // Keeps the order of a ridden race, winner first; the last call then does nothing if the
    // opponent has been announced here.
    if (!playerWins) FinishOpponent();
    FinishPlayer(mine);
    FinishOpponent();
}

void HeadlessRace::FinishPlayer(const RacerResult& result) {
    // The flag is set before anything is dispatched, so a listener that leads back here cannot
    // finish the player twice.
    if (std::exchange(playerFinished_, true)) return;
    // With the result fixed, the race no longer offers itself as the mode that can be forced to an
    // end.
    gameMode = nullptr;
    playerRaceInfo = result;
    playerRaceInfo.isWinner = !SettleOpponentResult().isWinner;
    player->ratingInfo.time = playerRaceInfo.raceTime;

    Hosted<HostEvents>().Dispatch(RaceDecidedEvent{});
    AnnounceFinish(PlayerFinishedEvent{playerRaceInfo});
}

void HeadlessRace::FinishOpponent() {
    // May come before the opponent has reached the line, as when the level is unloaded; the
    // settled projection is then announced.
    if (!std::exchange(opponentFinished_, true)) AnnounceFinish(OpponentFinishedEvent{SettleOpponentResult()});
}

}  // namespace quartermile
