/*
 * Runs the developer overlay and carries out the side effects of cheats on tutorials and the
 * clock. The constructor hooks it to the state graph's actions and to the host's events; showing
 * the overlay adds a second group of listeners that lasts until it is hidden. A released button
 * goes out through `Game` as a command, while a toggled switch only changes an option's `edited`
 * value. Interrupted first steps are picked up again as later states are entered.
 */
#include "headless/debug/headless_debug_manager.h"

#include <utility>

#include "headless/debug/headless_game_options.h"
#include "headless/host_events.h"
#include "headless/saves/save_manager.h"
#include "headless/states/state_machine.h"
#include "host/engine/census.h"
#include "host/engine/format.h"
#include "host/engine/layout_registry.h"
#include "host/engine/screen_manager.h"
#include "host/engine/wall_clock.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/tutorial_keys.h"
#include "host/services/tutorial_manager.h"

namespace quartermile {
namespace {

// The caption is the command itself, so rewording a button changes both what is sent and what
// `FindCommandButton` finds.
const std::string& CommandOf(const Widget& button) { return button.Require<TextLabel>("Label")->GetText(); }

/// With no processor or graphics to measure, the load is what is alive.
std::string DescribeLoad() {
    const Census& census = Census::GetInstance();
    return Format("%d widgets, %d listeners, %d tasks", census.Count(Census::Kind::Widget),
                  census.Count(Census::Kind::Listener), TaskScheduler::GetInstance().CountLive());
}

}  // namespace

HeadlessDebugManager::HeadlessDebugManager() {
    StateMachine& machine = Hosted<StateMachine>();
    // The actions hold `this`, so this object must live for as long as the machine can run them.
    machine.AddAction("showDebugOverlay", [this] { ShowOverlay(); });
    machine.AddAction("interruptTutorial", [this] { InterruptTutorial(); });
    machine.AddAction("openCheatChest", [] { GameLogic::EmitTrigger("to_GS_OpenChest"); });
    listeners_.Add<ClockTickedEvent, &HeadlessDebugManager::PassSkippedTime>(Hosted<HostEvents>(), this);
    listeners_.Add<StateEnteringEvent, &HeadlessDebugManager::ResumeFirstSteps>(Hosted<HostEvents>(), this);
}

void HeadlessDebugManager::ShowOverlay() {
    // A second call while the overlay is up does nothing, so its listeners are not added twice.
    if (overlay_ || !Build().VERSION_HAS_CHEATS) return;
    overlay_ = LayoutRegistry::GetInstance().CreateLayout("DebugOverlay");
    ScreenManager::GetInstance().Show(overlay_, ScreenLayer::Debug);
    overlay_->DidLoad();
    // The switches are set before `OnOptionToggled` listens, so setting them cannot come back as
    // an edit.
    ShowGameOptions();

    using Self = HeadlessDebugManager;
    Widget& root = *overlay_->GetRoot();
    overlayListeners_.Add<ButtonBoxReleasedEvent, &Self::HideOverlay>(*root.Require("close_debug_btn"), this);
    overlayListeners_.Add<&Self::OnCommandReleased>(*root.Require("debug_commands"), this);
    overlayListeners_.Add<&Self::OnOptionToggled>(root, this);
    overlayListeners_.Add<&Self::OnDeviceKey>(Game::GetInstance(), this);
    overlayListeners_.Add<GameShutdownEvent, &Self::HideOverlay>(Game::GetInstance(), this);
}

void HeadlessDebugManager::HideOverlay() {
    if (!overlay_) return;
    // The listeners go first, so that nothing raised while unloading reaches this object.
    // `overlay_` is released last, as the two calls before still use it.
    overlayListeners_.Clear();
    overlay_->Unload();
    ScreenManager::GetInstance().Hide(*overlay_);
    overlay_.reset();
}

ButtonPtr HeadlessDebugManager::FindCommandButton(std::string_view commandId) const {
    if (!overlay_) return nullptr;
    for (const WidgetPtr& group : overlay_->GetRoot()->Require("debug_commands")->GetChildren()) {
        for (const WidgetPtr& button : group->GetChildren()) {
            if (CommandOf(*button) == commandId) return Widget::Cast<ButtonBox>(button);
        }
    }
    return nullptr;
}

void HeadlessDebugManager::OnCommandReleased(const ButtonBoxReleasedEvent& event) {
    Game::GetInstance().Dispatch(DebugButtonReleasedEvent{CommandOf(*event.button)});
    // Checked again, as the command may have hidden the overlay, and `ShowGameOptions` needs it.
    if (overlay_) ShowGameOptions();
}

void HeadlessDebugManager::OnOptionToggled(const SwitchToggledEvent& event) {
    // The cheat flag itself changes when `ApplyGOChanges` copies `edited` to it. A switch that
    // belongs to no option is ignored.
    for (HeadlessGameOptions::Option& option : Hosted<HeadlessGameOptions>().options) {
        if (option.widgetId == event.switcher->GetId()) option.edited = event.switcher->IsOn();
    }
}

void HeadlessDebugManager::OnDeviceKey(DeviceKeyEvent& event) {
    if (!event.IsBackReleased()) return;
    event.StopPropagation(true);
    HideOverlay();
}

void HeadlessDebugManager::ShowGameOptions() const {
    const Widget& root = *overlay_->GetRoot();
    const auto& gameOptions = Hosted<HeadlessGameOptions>();
    for (const HeadlessGameOptions::Option& option : gameOptions.options) {
        // Shows `edited` and not the live flag, so a choice not yet applied stays visible.
        root.Require<ToggleSwitch>(option.widgetId)->Enable(option.edited);
    }
    const auto readout = root.Require<TextLabel>("load_readout");
    readout->SetVisible(gameOptions.ShowGameOptionLoaded);
    readout->SetText(DescribeLoad());
}

/// A point whose screen is taken away would wait for ever. Its tutorial is not passed, so it begins again.
void HeadlessDebugManager::InterruptTutorial() {
    TutorialManager& tutorials = TutorialManager::GetInstance();
    if (!tutorials.GetActivePoint()) return;

    // With profile saving off, the point is taken as a first step: it is marked as held, and the
    // preparation as unfinished, for `ResumeFirstSteps` to act on.
    if (!Hosted<SaveManager>().IsProfileSavingEnabled()) {
        firstStepsAreHeld_ = true;
        tutorials.blackboard.SetBoolValue(kDataPreparationFinished, false);
    }
    tutorials.SetActivePoint("");
}

/// The head of a first-time step finds its screen only from the preparation, so the chest is left that way.
void HeadlessDebugManager::ResumeFirstSteps() {
    const StateMachine& machine = Hosted<StateMachine>();
    // Runs on each state entered. It waits while the chest or its prize is up, then sends the
    // trigger on each entry until "Preparation" is reached, which ends the hold.
    if (!firstStepsAreHeld_ || machine.IsIn("CheatChest") || machine.IsIn("@prize")) return;
    if (machine.IsIn("Preparation")) {
        firstStepsAreHeld_ = false;
    } else {
        GameLogic::EmitTrigger("resume_first_steps");
    }
}

void HeadlessDebugManager::PassSkippedTime() {
    const int skipped = Cheats::CheatParams::GetInstance().Helper.SkippedMinutes;
    // Moves the clock by the new part only: 30 minutes skipped with 10 already passed advances it
    // by 1200 seconds, and the next tick by 0. The total is stored before `Advance` runs, so a
    // tick raised from within it would add nothing.
    WallClock::GetInstance().Advance(60.0 * (skipped - std::exchange(minutesPassed_, skipped)));
}

}  // namespace quartermile
