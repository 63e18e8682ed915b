/*
 * Runs the pause menu: two tabs, the resume and lobby buttons, and a restart button whose form
 * depends on the build, the bike and its fuel. The constructor collects the widgets and wires the
 * buttons; `DidLoad` then picks the first tab and loads the settings page, which `WillUnload`
 * unloads again. Buttons leave the menu by emitting triggers, while `ShowTab` is the one place
 * that changes `tab_` and what is visible with it.
 */
#include "ui/popups/game_pause_popup.h"

#include "host/engine/device_key.h"
#include "host/engine/log.h"
#include "host/engine/sound_player.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/cheat_params.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/star_task.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"
#include "ui/settings/settings_page.h"
#include "ui/star_tasks/objectives_widget.h"

namespace quartermile {
namespace {

int RaceFuel() { return CurrentRaceInfo().levelInfo.fuelNeeded; }

/// The garage lets go of its selection as it closes, so in a test ride only the race still knows the bike.
bool IsBikeForSale() {
    return !Profile().IsBikeObtained(IsTestRide() ? CurrentRaceInfo().playerInfo.bikeId : Session().menuSelectedBikeId);
}

void OnResumeReleased(const ButtonBoxReleasedEvent&) {
    WriteLog("[PAUSE][AP] Resume button released");
    GameLogic::EmitTrigger("Resume");
}

void OnLobbyReleased(const ButtonBoxReleasedEvent&) {
    WriteLog("[PAUSE][AP] Lobby button released");
    GameLogic::EmitTrigger("Trigger.ToExitRace");
}

void AskToRestart(const ButtonBoxReleasedEvent&) {
    WriteLog("[PAUSE][AP] Restart button released");
    GameLogic::EmitTrigger("Trigger.ToRestartRaceConfirmation");
}

/// Runs after `AskToRestart`, so that its trigger takes the place of the confirmation.
void TakeRestartFuel(const ButtonBoxReleasedEvent&) {
    WriteLog("[PAUSE][AP] Restart needs %d fuel", RaceFuel());
    // With the cheat on, the restart costs nothing, and the confirmation requested by
    // `AskToRestart` stands.
    if (Build().VERSION_HAS_CHEATS && Cheats::CheatParams::GetInstance().RacesDontRequireFuel) return;
    // A false answer is treated as too little fuel, and the refuel popup is requested. The button
    // was chosen when the popup was built, so the fuel is checked again at the press.
    if (!Profile().RemoveFuelPoints(Session().playerBikeId, RaceFuel())) {
        GameLogic::EmitTrigger("to_GS_PopUp_NeedsToRefuel_GamePause");
    }
    SoundPlayer::GetInstance().StopAll(0);
}

class GamePausePopUp final : public HostingLayout {
public:
    // `root` is moved into the base, so the members must be looked up through `root_`. They are
    // initialized in the order of their declaration.
    explicit GamePausePopUp(WidgetPtr root)
        : HostingLayout(std::move(root)),
          settingsPage_(root_->Require("page_main")),
          starTaskPage_(root_->Require("page_main_star_tasks")),
          helpPage_(root_->Require("page_help")),
          settingsButton_(root_->Require<ButtonBox>("settings_btn")),
          helpButton_(root_->Require<ButtonBox>("help_btn")),
          isStarTask_(CurrentRaceInfo().levelInfo.type == TrackType::StarTask) {
        if (isStarTask_) {
            // The task is required just for a star-task race; in other races the pointer is not
            // touched.
            Assert(Session().currentStarTask != nullptr, "a star-task race needs its task");
            FillObjectivesWidget(*starTaskPage_, Session().currentStarTask->GetObjectives());
        }

        listeners_.Add<ButtonBoxReleasedEvent>(*settingsButton_, [this] { ShowTab(Tab::Settings); });
        listeners_.Add<ButtonBoxReleasedEvent>(*helpButton_, [this] { ShowTab(Tab::Help); });
        listeners_.Add<&OnResumeReleased>(*root_->Require("resume_btn"));
        listeners_.Add<&OnLobbyReleased>(*root_->Require("lobby_btn"));
        listeners_.Add<&GamePausePopUp::OnDeviceKey>(Game::GetInstance(), this);
        SetUpRestartButton();
        WriteLog("GamePausePopUp Now!");
    }

    void DidLoad() override {
        // `tab_` already starts as `Settings`, but the call is still needed: it sets the selected
        // button and hides the help page.
        ShowTab(Tab::Settings);
        settingsPage_.Load();
        WriteLog("GamePausePopUp did load!");
    }

private:
    enum class Tab { Settings, Help };

    void WillUnload() override {
        settingsPage_.Unload();
        WriteLog("GamePausePopUp will unload!");
    }

    void SetUpRestartButton() {
        const WidgetPtr premium = root_->Require("replay_btn_pre");
        const WidgetPtr freemium = root_->Require("replay_btn");
        const WidgetPtr red = root_->Require("replay_red_btn");
        // Set whichever button is shown in the end. It matters when fuel is short: before the
        // fueling tutorial is passed, the red button appears but cannot be pressed.
        red->SetEnabled(IsTutorialPassed(DoneKey::kFueling));
        // Compares pointers, so it must be given one of the three widgets above; anything else
        // would hide them all.
        const auto showOnly = [&](const WidgetPtr& shown) {
            for (const WidgetPtr& button : {premium, freemium, red}) button->SetVisible(button == shown);
        };

        if (!Build().VERSION_IS_FREEMIUM) {
            showOnly(premium);
            // Without freemium a restart costs no fuel, so `TakeRestartFuel` is not added.
            listeners_.Add<&AskToRestart>(*premium);
        } else if (IsBikeForSale()) {
            // A bike the player does not own cannot be raced again from here: the button is
            // visible but disabled, and gets neither a price nor a listener.
            showOnly(freemium);
            freemium->SetEnabled(false);
        } else {
            // A race that needs 3 fuel shows the normal button when the bike has 5 and the red one
            // when it has 2. Both get the price and the same listeners, so a press on the red one
            // ends in the refuel popup if fuel is still short.
            const WidgetPtr& button = Profile().IsEnoughFuelPoints(Session().playerBikeId, RaceFuel()) ? freemium : red;
            showOnly(button);
            button->Require<TextLabel>("price")->SetText(std::to_string(RaceFuel()));
            listeners_.Add<&AskToRestart>(*button);
            listeners_.Add<&TakeRestartFuel>(*button);
        }
    }

    void ShowTab(Tab tab) {
        tab_ = tab;
        settingsButton_->SetSelected(tab == Tab::Settings);
        helpButton_->SetSelected(tab == Tab::Help);
        settingsPage_.GetLayout()->SetVisible(tab == Tab::Settings);
        // The star-task page has no tab of its own. It appears together with the settings, and
        // just in a star-task race.
        starTaskPage_->SetVisible(tab == Tab::Settings && isStarTask_);
        helpPage_->SetVisible(tab == Tab::Help);
    }

    void OnDeviceKey(DeviceKeyEvent& event) {
        // Back is handled on the help tab alone, where it returns to the settings. On the settings
        // tab the event is left untouched for other listeners.
        if (!event.IsBackReleased() || tab_ != Tab::Help) return;
        event.StopPropagation(false);
        ShowTab(Tab::Settings);
    }

    SettingsPage settingsPage_;
    const WidgetPtr starTaskPage_;
    const WidgetPtr helpPage_;
    const ButtonPtr settingsButton_;
    const ButtonPtr helpButton_;
    const bool isStarTask_;
    Tab tab_ = Tab::Settings;
};

WidgetNeeds GamePausePopUpNeeds() {
    const WidgetNeeds freemium{Need<TextLabel>("replay_btn/price")};
    const WidgetNeeds premium{};
    // The price label is demanded just in a freemium build, since `SetUpRestartButton` writes no
    // price in the other.
    return Joined({{Need<ButtonBox>("help_btn"),
                    Need("lobby_btn"),
                    Need("page_help"),
                    Need("page_main"),
                    Need("page_main/effects_volume"),
                    Need("page_main/kmh_gray"),
                    Need("page_main/kmh_white"),
                    Need("page_main/mph_gray"),
                    Need("page_main/mph_white"),
                    Need("page_main/music_volume"),
                    Need("page_main/sound_volume"),
                    Need<ToggleSwitch>("page_main/speed_switch"),
                    Need("page_main_star_tasks"),
                    Need("replay_btn"),
                    Need("replay_btn_pre"),
                    Need("replay_red_btn"),
                    Need("resume_btn"),
                    Need<ButtonBox>("settings_btn"),
                    Need<TextLabel>("sound_volume/volume_number"),
                    Need<TransformBox>("sound_volume/volume_number_tr"),
                    Need<ProgressBar>("sound_volume/volume_progress"),
                    Need<SliderBar>("sound_volume/volume_slider")},
                   Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

}  // namespace

void LoadGamePausePopUp() {
    UI::RegisterLayout<GamePausePopUp>("GamePausePopUp", "pause/default", GamePausePopUpNeeds());
}

}  // namespace quartermile
