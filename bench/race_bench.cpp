// A race, with its animators, cameras and HUD, must run at 1,000 times real time or faster, and a frame in which no
// event occurs must allocate nothing.

#include <optional>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "console/driver.h"
#include "console/rider.h"
#include "game/animation/animator_registry.h"
#include "headless/headless_host.h"
#include "headless/host_events.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/race_event.h"
#include "ui/race_info_configurator.h"

namespace quartermile {
namespace {

void EnterRace(Driver& driver) {
    TrackData& track = CareerData::GetInstance().GetSeason(0).GetLadderTrack(0);
    RaceInfo& race =
        Session().raceInfo.emplace(RaceInfoConfigurator().CreateRaceInfo(GameModeType::Default, 0, track, 0));
    race.playerInfo.nitroLevel = upgrades::Level::Level1;
    Session().SetupCurrentTrack();
    GameLogic::EmitTrigger("GS_Tracks_to_GS_GamePlay");
    driver.RunFrames(1);
    driver.Tap("skip_btn");
}

struct Tally {
    double frames = 0;
    double quietFrames = 0;
    double quietAllocations = 0;
};

/// Counts the frames of the loaded race. One is quiet when the bikes are under way and nothing happens to them.
class FrameWatcher : private EventReceiver {
public:
    explicit FrameWatcher(Tally& tally) : tally_(tally) {
        listeners_.Add<ClockTickedEvent>(Hosted<HostEvents>(), this, &FrameWatcher::OnNextFrame);
        listeners_.Add<PlayerFinishedEvent>(Game::GetInstance(), [this] { finished_ = true; });
        Watch<RaceStartedEvent, CountdownStateChangedEvent, RaceTrackSpawnDecoEvent, OpponentFinishedEvent>(
            Game::GetInstance());
        for (const auto& racer : {Race().player, Race().enemy}) {
            Watch<GearBoxShiftBeginEvent, GearBoxShiftFinishedEvent, NitroActivatedEvent>(*racer);
            const auto animator = GetBikeAnimator(*racer);
            Watch<TrafficCarPassedEvent, TrafficDodgeStateChangedEvent>(*animator->GetDodgeBehaviour());
            Watch<ClipStateChangedEvent>(animator->GetBaseLayer());
        }
    }

private:
    template <class... Events>
    void Watch(EventTarget& target) {
        (listeners_.Add<Events>(target, [this] { eventful_ = true; }), ...);
    }

    void OnNextFrame() {
        ++tally_.frames;
        if (Race().hasStarted && !finished_ && !eventful_) {
            ++tally_.quietFrames;
            tally_.quietAllocations += static_cast<double>(allocations_.GetCount());
        }
        eventful_ = false;
        allocations_ = {};
    }

    Tally& tally_;
    AllocationCounter allocations_;
    bool eventful_ = false;
    bool finished_ = false;
};

/// From the countdown to the outcome screen, payout and save included.
void WholeRace(benchmark::State& state) {
    Tally tally;
    std::optional<Driver> driver;
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        driver.emplace(Options{.seed = 1, .skipTutorials = true});
        EnterRace(*driver);
        FrameWatcher watcher(tally);
        state.ResumeTiming();

        RideRace(*driver, RidingStyle::Well);
    }
    state.counters["x_real_time"] = {tally.frames / kFramesPerSecond, benchmark::Counter::kIsRate};
    state.counters["frames"] = {tally.frames, benchmark::Counter::kAvgIterations};
    state.counters["quiet_frames"] = {tally.quietFrames, benchmark::Counter::kAvgIterations};
    state.counters["allocations_per_quiet_frame"] = tally.quietAllocations / tally.quietFrames;
}
BENCHMARK(WholeRace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quartermile
