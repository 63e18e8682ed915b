// A whole race must run at 1,000 times real time or faster, and a frame in which nothing happens must allocate nothing.

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "console/driver.h"
#include "console/rider.h"
#include "host/engine/wall_clock.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "ui/race_info_configurator.h"

namespace quartermile {
namespace {

Options SeededOptions() { return {.seed = 1, .skipTutorials = true}; }

void EnterFirstRace(Driver& driver) {
    TrackData& track = CareerData::GetInstance().GetSeason(0).GetLadderTrack(0);
    Session().raceInfo = RaceInfoConfigurator().CreateRaceInfo(GameModeType::Default, 0, track, 0);
    Session().SetupCurrentTrack();
    GameLogic::EmitTrigger("GS_Tracks_to_GS_GamePlay");
    driver.Until("GamePlay");
}

void Restart(Driver& driver) {
    GameLogic::EmitTrigger("restart_ActionPhase");
    driver.RunFrames(1);
}

/// From the loading of the level to the results screen.
void WholeRace(benchmark::State& state) {
    Driver driver(SeededOptions());
    EnterFirstRace(driver);
    const double start = WallClock::GetInstance().NowExactly();
    for ([[maybe_unused]] auto iteration : state) {
        Restart(driver);
        RideRace(driver, RidingStyle::Well);
        driver.Until("FinishPopUpCommon");
    }
    state.counters["x_real_time"] = {WallClock::GetInstance().NowExactly() - start, benchmark::Counter::kIsRate};
}

/// Frames in the middle of a race, after the opponent's last shift.
void QuietFrames(benchmark::State& state) {
    Driver driver(SeededOptions());
    EnterFirstRace(driver);
    driver.Wait(16);
    const AllocationCounter allocations;
    for ([[maybe_unused]] auto iteration : state) driver.RunFrames(1);
    allocations.Report(state);
}

BENCHMARK(WholeRace)->Unit(benchmark::kMillisecond);
BENCHMARK(QuietFrames)->Iterations(60);

}  // namespace
}  // namespace quartermile
