#include "headless/headless_host.h"

#include "headless/content/content_folder.h"
#include "headless/headless_game.h"
#include "headless/host_events.h"
#include "headless/level_loader.h"
#include "headless/saves/save_manager.h"
#include "headless/saves/saved_clock.h"
#include "headless/saves/saved_edition.h"
#include "headless/services.h"
#include "headless/states/state_machine.h"
#include "headless/tutorials/headless_tutorial_manager.h"
#include "host/engine/content_error.h"
#include "host/engine/device_key.h"
#include "host/engine/engine.h"
#include "host/engine/frame_clock.h"
#include "host/engine/layout_registry.h"
#include "host/engine/math_helpers.h"
#include "host/engine/project_database.h"
#include "host/engine/screen_manager.h"
#include "host/engine/tasks.h"
#include "host/engine/wall_clock.h"
#include "host/engine/widget_loader.h"

namespace quartermile {

HeadlessHost::HeadlessHost(World& world, const BuildConstants& constants, const std::string& contentDirectory,
                           Log::Sink logSink)
    : HeadlessHost(world, constants, ContentFolder(contentDirectory), std::move(logSink)) {}

HeadlessHost::HeadlessHost(World& world, const BuildConstants& constants, const ContentFolder& content,
                           Log::Sink logSink)
    : world_(world) {
    InstallEngine(host_, {.seed = world.seed, .startTime = world.time, .logSink = std::move(logSink)});
    content.FillEngine();

    host_.Install<BuildConstants>(constants);
    // Has to precede HeadlessGame, whose constructor subscribes to these events.
    host_.Install<HostEvents>();
    host_.Install<RewardEvents>();
    // First, so that the sections after it load at the time where the game stood.
    host_.Install<SavedClock>(host_.Install<SaveManager>(world), world);
    host_.Install<SavedEdition>(host_.Get<SaveManager>(), world, constants);
    host_.Install<HeadlessGame>(world);
    host_.Install<LevelLoader>();
    host_.Install<StateMachine>(content);
    InstallServices(host_, content);

    // Comes after all installs, so that the sections registered by the services are there to be
    // loaded.
    host_.Get<SaveManager>().Restore();
}

void HeadlessHost::Start() {
    host_.Get<LayoutRegistry>().CheckNeeds(host_.Get<WidgetLoader>());
    host_.Get<ScreenManager>().Start();
    host_.Get<HostEvents>().Dispatch(GameStartingEvent{});
    // Checked after the starting event, so names looked up by its listeners are covered too, and
    // before the state machine starts.
    CheckDefinitionsFound();
    host_.Get<StateMachine>().Start();
}

void HeadlessHost::Shutdown() {
    host_.Get<StateMachine>().Stop();
    host_.Get<LevelLoader>().Unload();
    host_.Get<Game>().Dispatch(GameShutdownEvent{});
    host_.Get<ScreenManager>().Stop();
    host_.Get<LayoutRegistry>().ReleaseStaticLayouts();
    // The clock has moved on even when nothing else changed.
    host_.Get<SaveManager>().MarkChanged();
    host_.Get<SaveManager>().Flush();
    host_.EndFrame();

    // Read after the save is flushed and the last frame has ended. The next seed is drawn from the
    // running random source, so a following game does not repeat this one's sequence.
    world_.time = host_.Get<WallClock>().NowExactly();
    world_.savedClockStart = SavedClockStart::Carried;
    world_.seed = host_.Get<RandomSource>().Next();
}

// Runs one frame of a sixtieth of a second, settling the state machine between the phases. While
// the game is paused only the simulation is left out; clocks, tasks and the late update go on.
void HeadlessHost::RunFrame() {
    auto& events = host_.Get<HostEvents>();
    auto& machine = host_.Get<StateMachine>();

    machine.Settle();
    host_.Get<FrameClock>().Advance(1.0f / kFramesPerSecond);
    host_.Get<WallClock>().Advance(1.0 / kFramesPerSecond);
    events.Dispatch(ClockTickedEvent{});
    machine.Settle();
    // Asked after the clock tick, so a pause set by one of its listeners holds back the simulation
    // in this same frame.
    if (!host_.Get<Game>().IsPaused()) events.Dispatch(SimulateEvent{});
    machine.Settle();
    host_.Get<TaskScheduler>().RunFrame();
    events.Dispatch(LateUpdateEvent{});
    machine.Settle();

    host_.Get<SaveManager>().Flush();
    host_.EndFrame();
}

// A tutorial that forbids the key stops it before any event is sent. Otherwise listeners get the
// press and the release, and going back is only the fallback.
void HeadlessHost::PressBackKey() {
    auto& game = host_.Get<Game>();
    auto& machine = host_.Get<StateMachine>();

    if (!host_.Get<HeadlessTutorialManager>().AllowsBackKey()) return game.ShowCannotGoBackMessage();

    game.Dispatch(DeviceKeyEvent{.action = DeviceKeyAction::Press});
    DeviceKeyEvent release{.action = DeviceKeyAction::Release};
    game.Dispatch(release);
    // Any of these means that the key has been dealt with. Without the check for queued triggers,
    // a listener that asked for a state change would get a step back on top of it.
    if (release.IsStopped() || release.defaultPrevented || machine.HasQueuedTriggers()) return;
    if (!machine.GoBack()) game.ShowCannotGoBackMessage();
}

// Only the wall clock moves, not the frame clock, and one tick covers the whole jump: skipping
// 3600 seconds sends a single event, not 216000.
void HeadlessHost::SkipTime(double seconds) {
    host_.Get<WallClock>().Advance(seconds);
    host_.Get<HostEvents>().Dispatch(ClockTickedEvent{});
}

void HeadlessHost::CheckDefinitionsFound() const {
    // The code that cannot do without a definition has stopped the game already. A daily task whose definition is
    // missing would silently never be offered.
    const std::vector<std::string>& missed = host_.Get<ProjectDatabase>().GetNamesMissed();
    if (!missed.empty()) {
        // Names only the first one missed, so several gaps in the content come to light one start
        // at a time.
        throw ContentError(Format("%s: an entity named \"%s\" is missing", kDefinitionsFolder, missed.front()));
    }
}

}  // namespace quartermile
