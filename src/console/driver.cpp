/*
 * Runs the game without a screen and turns paths, names and durations into touches and frames.
 * `StartGame` builds the host and the logic on `world_`, and `StopGame` takes them down; `Restart`
 * does both and keeps `world_`, so the storage outlives each game. Each action on a control goes
 * through the shared `TouchInput` and then runs a frame, so that the game has reacted before the
 * next command. `RunFrames` itself restarts the game when it reports that its run is over.
 */
#include "console/driver.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <random>

#include "console/widget_paths.h"
#include "game/logic.h"
#include "headless/headless_host.h"
#include "headless/saves/save_manager.h"
#include "headless/saves/saved_clock.h"
#include "headless/settings/headless_app_utils.h"
#include "headless/states/state_machine.h"
#include "headless/tutorials/headless_tutorial_manager.h"
#include "host/engine/census.h"
#include "host/engine/layout_registry.h"
#include "host/engine/screen_manager.h"
#include "host/engine/touch_input.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

/// Noon on 1 January 2030.
constexpr double kSeededStartTime = 1'893'499'200;
// Counted in frames run, not by the machine's clock, so a slow machine does not shorten it.
constexpr int kUntilSeconds = 120;

std::unique_ptr<SaveStorage> OpenStorage(const Options& options) {
    if (!options.saveDirectory) return SaveStorage::InMemory();
    // Taken once the game has chosen its save, so that a game that it refuses leaves the folder as it was.
    return SaveStorage::InFolderOnceHeld(*options.saveDirectory);
}

// With a seed, the start time and the random seed are both fixed, so that a run can be repeated;
// without one they come from the machine. A storage that is passed in wins over the save folder in
// the options.
World MakeWorld(const Options& options, std::unique_ptr<SaveStorage> storage) {
    return {.storage = storage ? std::move(storage) : OpenStorage(options),
            .time = options.seed ? kSeededStartTime : NearestSavableTime(options.machineTime()),
            .savedClockStart = options.seed ? SavedClockStart::AsSaved : SavedClockStart::FollowsMachine,
            .machineTime = options.machineTime,
            .seed = options.seed ? *options.seed : std::random_device()()};
}

// Lists a layout before those attached to it. One without a name is left out, but what is attached
// to it is still searched.
void CollectLayouts(const LayoutPtr& layout, std::vector<LayoutPtr>& layouts) {
    if (!layout->layout_name.empty()) layouts.push_back(layout);
    if (const auto* host = dynamic_cast<const HostingLayout*>(layout.get())) {
        for (const LayoutPtr& attached : host->GetAttachedLayouts()) CollectLayouts(attached, layouts);
    }
}

std::vector<LayoutPtr> ShownLayouts() {
    std::vector<LayoutPtr> layouts;
    for (const auto& shown : ScreenManager::GetInstance().GetShownLayouts()) CollectLayouts(shown.layout, layouts);
    return layouts;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // Through unsigned char, as `tolower` is undefined for the negative values that a plain char
    // may have.
    for (char& each : lowered) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return lowered;
}

/// The shortest layout name that holds `text` in any case, such as CareerLayout for the state Career; or empty.
std::string LikelyLayoutName(std::string_view text) {
    std::string likely;
    for (const LayoutCreator& creator : LayoutRegistry::GetInstance().GetCreators()) {
        const std::string& name = creator.GetLayoutName();
        // Strictly shorter, so of two matches of the same length the first registered stays.
        const bool isShorter = likely.empty() || name.size() < likely.size();
        if (isShorter && Lowered(name).find(Lowered(text)) != std::string::npos) likely = name;
    }
    return likely;
}

// Answers with the control so that `Tap` releases the very one it pressed, without looking the
// path up again.
std::shared_ptr<Control> Press(std::string_view path) {
    std::shared_ptr<Control> control = FindTouchable(path);
    if (control->IsHeld()) throw CommandError(Format("%s is already held", Quoted(path)));
    TouchInput::GetInstance().Press(control);
    return control;
}

}  // namespace

double MachineTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// `options` has been moved from by the time the world is made, so `MakeWorld` reads `options_`,
// which must be initialized before `world_`.
Driver::Driver(Options options, std::unique_ptr<SaveStorage> storage)
    : options_(std::move(options)), world_(MakeWorld(options_, std::move(storage))) {
    StartGame();
}

Driver::~Driver() { StopGame(); }

void Driver::Tap(std::string_view path) {
    TouchInput::GetInstance().Release(Press(path));
    RunFrames(1);
}

void Driver::Hold(std::string_view path) {
    Press(path);
    RunFrames(1);
}

void Driver::Release(std::string_view path) {
    auto& touch = TouchInput::GetInstance();
    // Searched among the held controls and not with `FindTouchable`, so letting go does not depend
    // on whether the control could be pressed now.
    const auto held = std::ranges::find_if(touch.GetHeld(), [&](const auto& each) { return MatchesPath(*each, path); });
    if (held == touch.GetHeld().end()) throw CommandError(Format("%s is not held", Quoted(path)));
    // A copy of the pointer, since the release may drop the entry that `held` points to.
    touch.Release(std::shared_ptr(*held));
    RunFrames(1);
}

void Driver::Slide(std::string_view path, float value) {
    const auto slider = std::dynamic_pointer_cast<SliderBar>(FindTouchable(path));
    if (!slider) throw CommandError(Format("%s is not a slider", Quoted(path)));
    TouchInput::GetInstance().Slide(slider, value);
    RunFrames(1);
}

void Driver::Back() {
    host_->PressBackKey();
    RunFrames(1);
}

// Rounded to the nearest frame: a wait of less than half a frame runs none.
void Driver::Wait(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // `Restart` replaces the host within this loop, so `host_` is read anew for each frame,
        // and nothing taken from the host may be kept across a call of `RunFrames`. The frames
        // left are run in the new game.
        host_->RunFrame();
        if (Hosted<HeadlessAppUtils>().IsRunOver()) Restart();
    }
}

void Driver::Until(std::string_view layoutName) {
    // A misspelt name fails at once, instead of after 120 seconds of frames.
    if (!LayoutRegistry::GetInstance().FindCreator(layoutName)) {
        const std::string likely = LikelyLayoutName(layoutName);
        throw CommandError(Format("%s is no layout of the game; %s", Quoted(layoutName),
                                  likely.empty() ? "status names those shown" : "did you mean " + likely + "?"));
    }
    // Looks before it runs, so a layout that is already shown costs no frame, and one that appears
    // in the last frame allowed is still found.
    for (int frame = 0; !FindLayout(layoutName); ++frame) {
        if (frame == kUntilSeconds * kFramesPerSecond) {
            throw CommandError(Format("%s was not shown within %d s; the state is %s", Quoted(layoutName),
                                      kUntilSeconds, Hosted<StateMachine>().GetCurrentState()));
        }
        // One at a time, so that the game stands at the first frame that shows the layout.
        RunFrames(1);
    }
}

void Driver::Restart() {
    StopGame();
    StartGame();
}

Status Driver::GetStatus() const {
    const PlayerProfile& profile = Profile();
    const Census& census = Census::GetInstance();
    Status status{.state = std::string(Hosted<StateMachine>().GetCurrentState()),
                  .soft = profile.GetSoftCurrency(),
                  .hard = profile.GetHardCurrency(),
                  .market = profile.GetBlackMarketCurrency(),
                  .level = profile.GetPlayerLevel(),
                  .prestige = profile.GetPrestige(),
                  .tutorial = std::string(Hosted<HeadlessTutorialManager>().GetActiveId()),
                  .listeners = census.Count(Census::Kind::Listener),
                  .tasks = TaskScheduler::GetInstance().CountLive(),
                  .widgets = census.Count(Census::Kind::Widget)};
    for (const LayoutPtr& layout : ShownLayouts()) status.layouts.push_back(layout->layout_name);
    return status;
}

// True only for a game kept in a folder while the saving of the profile is off; a game in memory
// answers false.
bool Driver::LosesTutorialStep() const {
    return options_.saveDirectory && !Hosted<SaveManager>().IsProfileSavingEnabled();
}

// Attached layouts are found as well. The name must match in case, and null means that it is not
// shown.
LayoutPtr Driver::FindLayout(std::string_view layoutName) const {
    const std::vector<LayoutPtr> layouts = ShownLayouts();
    const auto found = std::ranges::find(layouts, layoutName, &ScreenLayout::layout_name);
    return found == layouts.end() ? nullptr : *found;
}

// The host comes first, as `Host::Current` and `Hosted` are used right after it is made. Tutorials
// are skipped before the logic is made and the host starts. If a step throws, the locals are
// destroyed in reverse, the logic before the host, as in `StopGame`.
void Driver::StartGame() {
    // Held here until the game runs, so that a start that fails leaves nothing to shut down.
    auto host = std::make_unique<HeadlessHost>(world_, options_.constants, options_.contentDirectory, options_.logSink);
    Host::Current().onAssertionFailed = options_.onAssertionFailed;
    Host::Current().onWidgetLookUp = options_.onWidgetLookUp;
    if (options_.skipTutorials) Hosted<HeadlessTutorialManager>().SkipAll();
    auto logic = std::make_unique<Logic>();
    host->Start();
    host->RunFrame();

    host_ = std::move(host);
    logic_ = std::move(logic);
}

void Driver::StopGame() {
    // There is no host after a restart whose start failed, and the destructor still calls this.
    if (!host_) return;
    // Shut down while the logic still exists; then the logic goes before the host it was made
    // under.
    host_->Shutdown();
    logic_.reset();
    host_.reset();
}

}  // namespace quartermile
