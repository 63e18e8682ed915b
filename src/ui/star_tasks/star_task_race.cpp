/*
 * Puts a star task into the session and starts it as a race. The reward is drawn first, then the
 * opponent, and both go into the race info that the session holds before the track is set up. The
 * last step either emits a trigger or passes on to the fuel start.
 */
#include "ui/star_tasks/star_task_race.h"

#include "host/engine/format.h"
#include "host/engine/log.h"
#include "host/engine/math_helpers.h"
#include "host/services/build_constants.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "ui/career/start_controls.h"
#include "ui/race_info_configurator.h"

namespace quartermile {
namespace {

constexpr std::string_view kStartRace = "GS_StarTasks_to_GS_GamePlay";

RaceInfo CreateRaceInfo(StarTask& task, const progress::StarTasks& progress) {
    const RewardList reward = ComputeMissionReward(progress);
    TrackData& track = task.track;
    // Comes before both racer infos, which are built from this same track.
    track.CalcRandomOpponent();

    const RacerInfoConfigurator racers;
    // The track index counts from one: with 2 tasks completed in this slot, the race is shown as
    // number 3.
    return {.gameMode = GameModeType::Default,
            .levelInfo = {.tovraFile = track.tovraFile,
                          .trackTitle = Format("STAR TASK %d", task.slot),
                          .trackIdx = progress.GetCompletedTasksCount(task.slot) + 1,
                          .type = TrackType::StarTask,
                          .reward = reward,
                          .fuelNeeded = track.neededFuel,
                          .recommendedBikeRank = track.recommendedBikeRating},
            .playerInfo = racers.CreateRacerInfo(GameModeType::Default, track, true),
            .opponentInfo = racers.CreateRacerInfo(GameModeType::Default, track, false)};
}

}  // namespace

RewardList ComputeMissionReward(const progress::StarTasks& progress) {
    const float chance = progress.GetActualBlueprintDropChance();
    WriteLog("blueprint drop chance: %.2f", chance);
    // The comparison is strict, so a chance of 0 never drops the blueprint. A chance of 1 is
    // tested by itself, because a draw of exactly 1 would otherwise fail. At 0.25, a draw of 0.2
    // brings the blueprint and 0.25 does not.
    const bool shouldDropBlueprint = chance == 1 || MathHelpers::RandomFloatRange(0, 1) < chance;
    WriteLog("shouldDropBlueprint: %s", FlagText(shouldDropBlueprint));
    return shouldDropBlueprint ? progress.GetActualRewardWithBlueprint() : RewardList{{progress.GetActualReward()}};
}

void StartStarTaskRace(const StarTaskPtr& task, const progress::StarTasks& progress, TrackDifficulty difficulty) {
    GameSession& session = Session();
    session.currentStarTask = task;
    session.raceInfo = CreateRaceInfo(*task, progress);
    session.SetupCurrentTrack();

    // The session is already filled in here, so the popup opens over a race that is set up.
    if (!Build().VERSION_IS_FREEMIUM && difficulty == TrackDifficulty::Hard) {
        GameLogic::EmitTrigger("to_PreRaceLowRank_popup");
    } else {
        StartRaceForFuel(kStartRace);
    }
}

}  // namespace quartermile
