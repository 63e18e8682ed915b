// A whole race must run at 1,000 times real time or faster, and a frame in which nothing happens must allocate nothing.

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "console/rider.h"
#include "game/animation/animator_registry.h"
#include "game/cameras/level_triggers.h"
#include "headless/host_events.h"
#include "host/engine/control_scheme.h"
#include "host/engine/scene/trigger_volume.h"
#include "host/engine/wall_clock.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/race_event.h"
#include "playing.h"

namespace quartermile {
namespace {

/// From the loading of the level to the results screen.
void WholeRace(benchmark::State& state) {
    Driver driver(SeededOptions());
    EnterFirstRace(driver);
    const double start = WallClock::GetInstance().NowExactly();
    for ([[maybe_unused]] auto iteration : state) {
        Follow(driver, "restart_ActionPhase");
        RideToResults(driver);
    }
    state.counters["x_real_time"] = {WallClock::GetInstance().NowExactly() - start, benchmark::Counter::kIsRate};
}

/// Counts the frames of the loaded race in which the bikes are under way and no event occurs, and what they allocate.
class QuietFrameWatcher : private EventReceiver {
public:
    QuietFrameWatcher() {
        listeners_.Add<ClockTickedEvent, &QuietFrameWatcher::OnNextFrame>(Hosted<HostEvents>(), this);
        listeners_.Add<PlayerFinishedEvent>(Game::GetInstance(), [this] { finished_ = true; });
        Watch<RaceStartedEvent, CountdownStateChangedEvent, RaceTrackSpawnDecoEvent, OpponentFinishedEvent>(
            Game::GetInstance());
        Watch<ControlPulsedEvent>(Game::GetInstance());
        Watch<TriggerVolumeEvent>(*FindTrigger(kFinishCameraTrigger));
        for (const auto& racer : {Race().player, Race().enemy}) {
            Watch<GearBoxShiftBeginEvent, GearBoxShiftFinishedEvent, NitroActivatedEvent>(*racer);
            const auto animator = GetBikeAnimator(*racer);
            Watch<TrafficCarPassedEvent, TrafficDodgeStateChangedEvent>(*animator->GetDodgeBehaviour());
            Watch<ClipStateChangedEvent>(animator->GetBaseLayer());
        }
    }

    double frames = 0;
    double allocations = 0;

private:
    /// A tap comes between two frames, and the save that it may cause is written at the end of the second.
    template <class... Events>
    void Watch(EventTarget& target) {
        (listeners_.Add<Events>(target, [this] { eventfulFrames_ = 2; }), ...);
    }

    void OnNextFrame() {
        if (Race().hasStarted && !finished_ && eventfulFrames_ <= 0) {
            ++frames;
            allocations += static_cast<double>(counter_.GetCount());
        }
        --eventfulFrames_;
        counter_ = {};
    }

    AllocationCounter counter_;
    int eventfulFrames_ = 0;
    bool finished_ = false;
};

/// Every quiet frame from the launch to the line, through wheelies, dodges, nitro and all the cameras.
void QuietFrames(benchmark::State& state) {
    Driver driver(SeededOptions());
    EnterFirstRace(driver);
    Session().raceInfo->playerInfo.nitroLevel = upgrades::Level::Level1;
    Follow(driver, "restart_ActionPhase");
    QuietFrameWatcher quiet;
    for ([[maybe_unused]] auto iteration : state) RideRace(driver, RidingStyle::Well);
    state.counters["quiet_frames"] = quiet.frames;
    state.counters["allocations"] = quiet.allocations;
}

BENCHMARK(WholeRace)->Unit(benchmark::kMillisecond);
BENCHMARK(QuietFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quartermile
