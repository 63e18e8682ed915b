/*
 * Runs the last step of the first-time tutorial, from the boss's challenge to the BUY button in
 * the garage. The chain goes from the career screen to the race, its result, the blueprint popup,
 * the bike popup and the garage, and a lost race leads back to the race. The points hand over by
 * id and wait for the entry event of their own screen, so a point can be made active before its
 * screen opens. The step is marked as passed at the garage's CONTINUE, or at the very start if the
 * boss race is not open.
 */
#include "game/tutorial/factory.h"
#include "game/tutorial/lessons/race_point.h"
#include "game/tutorial/points/ftue/career_point.h"
#include "game/tutorial/points/ftue/ftue_package.h"
#include "game/tutorial/points/ftue/retry_result_point.h"
#include "game/tutorial/points/ftue/steps.h"
#include "host/engine/log.h"
#include "host/engine/sound_player.h"
#include "host/services/build_constants.h"
#include "host/services/career_progress.h"
#include "host/services/top_bar.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"

namespace quartermile {
namespace {

/// The boss with one of his two lines, and the tutor, who waits out of sight.
template <bool kBeaten>
class BossLayout final : public TutorialLayout {
public:
    using TutorialLayout::TutorialLayout;

private:
    // The beaten boss is visible at once, while the challenging one stays hidden until the career
    // point shows him. Of the messages, the one for the other occasion is hidden: the challenge
    // hides 2, the win hides 1.
    void PrepareMessages() override {
        const WidgetPtr boss = root_->Require("boss_start");
        boss->SetVisible(kBeaten);
        boss->Require("messages_templates")->Require(kBeaten ? "1" : "2")->SetVisible(false);
        root_->Require("girl_start")->SetVisible(false);
    }
};

/// The boss issues his challenge; his CONTINUE selects the boss race and frees the race buttons.
class CareerStep4FtueTutorialPoint final : public CareerPoint {
public:
    using CareerPoint::CareerPoint;

private:
    // Replaces the ladder test, which says nothing of the boss track. Any state but Unlocked makes
    // CareerPoint::OnInit pass the step without showing it.
    bool IsRaceOpen(const progress::Season& firstSeason) const override {
        return firstSeason.GetBossTrack(0).state == progress::TrackState::Unlocked;
    }

    void ProcessCareerLayout() override {
        CareerPoint::ProcessCareerLayout();
        RaceButton("race_medium_rank_btn").SetVisible(false);
        RaceButton("race_btn").SetVisible(true);
        // Disabled so that a press on the ladder race cannot take the selection back from the
        // boss.
        Screen().Require("ladder_race_opened")->SetEnabled(false);
    }

    void OnLayoutAttached() override {
        CareerPoint::OnLayoutAttached();

        // Shown first, as a hidden button has no rectangle to cut out.
        const WidgetPtr boss = overlay_->Require("boss_start");
        boss->SetVisible(true);
        const WidgetPtr continueButton = boss->Require("continue_btn");
        // The base class has hooked RACE already, so this cover is what keeps the player from
        // starting before CONTINUE has selected the boss race.
        stencilWidget_ = CoverAllBut(Screen(), *continueButton);
        OnceReleased(*continueButton, [this] { OnContinueButtonReleased(); });
    }

    void OnDestroy() override {
        CareerPoint::OnDestroy();
        // Serves a point that ends before CONTINUE. The pointer is still null if OnInit skipped
        // the step, and after CONTINUE the stencil has been dropped once already.
        DropStencil(stencilWidget_);
    }

    // Selects the boss race before the cover comes off, so that RACE comes free with the right
    // race chosen.
    void OnContinueButtonReleased() {
        overlay_->Require("boss_start")->SetVisible(false);
        overlay_->Require("girl_start")->SetVisible(true);
        ShowAndPressBossButton();
        DropStencil(stencilWidget_);
    }

    void ShowAndPressBossButton() const {
        const WidgetPtr selector = Screen().Require("boss");
        // CareerPoint::ProcessCareerLayout has hidden the selector, so it has to be shown again.
        selector->SetVisible(true);
        const ButtonPtr button = selector->Require<ButtonBox>("boss_race_opened");
        // Sends the event that a real tap would send, so that its listeners select the boss race.
        // The switch state is set by hand, as no real press has moved it.
        button->Dispatch(ButtonBoxReleasedEvent{button});
        button->SetSwitchState(ToggleState::On);
    }

    WidgetPtr stencilWidget_;
};

/// An ordinary race, of which only the beginning and the end reach the log.
class GamePlayStep4FtueTutorialPoint final : public RacePoint {
public:
    using RacePoint::RacePoint;

private:
    void OnInit() override {
        WriteLog("%s:Init", GetID());
        RacePoint::OnInit();
    }

    void OnDestroy() override { WriteLog("%s:Destroy", GetID()); }
};

/// After a win the boss speaks again, and his CONTINUE leads straight to the blueprint.
class RaceResultStep4FtueTutorialPoint final : public RetryResultPoint {
public:
    using RetryResultPoint::RetryResultPoint;

private:
    void ProcessRaceResultLayout() override {
        RetryResultPoint::ProcessRaceResultLayout();
        // The base class has dealt with the loss by now, overlay included, so only the win needs
        // more: the popup's own way on is hidden, and the boss's CONTINUE takes its place.
        if (playerWon_) {
            Screen().Require("forward_btn")->SetVisible(false);
            overlay_.Load("WinRaceResultStep4FtueTutorialLayout");
            OnceReleased(*overlay_->Require("boss_start")->Require("continue_btn"),
                         [this] { OnContinueButtonReleased(); });
            overlay_.AttachTo(layout_);
        }
        // Both outcomes get here. OnDestroy clears the pause flag, so it is lifted after a restart
        // as well as after CONTINUE.
        SoundPlayer::GetInstance().StopAll();
        isPaused = true;
    }

    void OnContinueButtonReleased() override {
        // The trigger goes first, as the base class then moves on to the next point, which waits
        // for the blueprint popup.
        GameLogic::EmitTrigger("to_raceBlueprintReward");
        RetryResultPoint::OnContinueButtonReleased();
    }

    void OnDestroy() override {
        RetryResultPoint::OnDestroy();
        isPaused = false;
    }
};

/// Takes the popup's exits away: it opens the new-bike popup by itself once it has counted the blueprint.
class BlueprintPopUpStep4FtueTutorialPoint final : public ScreenPoint {
public:
    using ScreenPoint::ScreenPoint;

private:
    void OnInit() override { AwaitState<EnteredBlueprintPopUpEvent>(); }

    void OnLayoutAttached() override {
        ProcessBlueprintPopUpLayout();
        // The player has nothing to press here, so the next point is made active straight away.
        // Its OnInit waits for the bike popup, and it has to be listening before that popup opens.
        // The call goes last because it ends this point.
        manager.SetActivePoint("BikeUnlockPopUpStep4FtueTutorialPoint");
    }

    void ProcessBlueprintPopUpLayout() const {
        Screen().Require("garage_btn")->SetVisible(false);
        // Hiding the container keeps the button out of sight even if the button itself is made
        // visible later.
        Screen().Require("forward_btn")->GetParent()->SetVisible(false);
    }
};

class BikeUnlockPopUpStep4FtueTutorialPoint final : public ScreenPoint {
public:
    using ScreenPoint::ScreenPoint;

private:
    void OnInit() override { AwaitState<EnteredBikeUnlockPopUpEvent>(); }

    void OnLayoutAttached() override {
        const WidgetPtr garageButton = Screen().Require("dealer_btn");
        ProcessBikeUnlockPopUpLayout(*garageButton);
        // This button is the one control left uncovered. The garage point that it activates does
        // nothing until the garage is entered.
        OnceReleased(*garageButton, [this] { manager.SetActivePoint("GarageStep4FtueTutorialPoint"); });
    }

    void ProcessBikeUnlockPopUpLayout(const Widget& garageButton) const {
        Screen().Require("close_btn")->SetVisible(false);
        CoverAllBut(Screen(), garageButton);
    }
};

class GarageStep4FtueTutorialLayout final : public TutorialLayout {
public:
    using TutorialLayout::TutorialLayout;

private:
    // Everything starts switched off. GarageStep4FtueTutorialPoint first shows the first-bike
    // message, and after BUY the entry message, with Sensor enabled for as long as that one is up.
    void PrepareMessages() override {
        root_->Require("garage_first_bike")->SetVisible(false);
        root_->Require("garage_entry")->SetVisible(false);
        root_->Require("Sensor")->SetEnabled(false);
    }
};

/// Has the player press BUY, whatever comes of it, and ends the first-time tutorial.
class GarageStep4FtueTutorialPoint final : public ScreenPoint {
public:
    using ScreenPoint::ScreenPoint;

private:
    void OnInit() override { AwaitState<EnteredGarageEvent>(); }

    void OnLayoutAttached() override {
        overlay_.Load("GarageStep4FtueTutorialLayout");
        overlay_.Show();
        ProcessGarageLayout();
        // PrepareMessages has hidden this message, so it has to be shown explicitly.
        overlay_->Require("garage_first_bike")->SetVisible(true);
        OnceReleased(*Screen().Require("buy_soft_btn"), [this] { OnBuyButtonReleased(); });
    }

    /// A debug command can take the screen away before BUY is pressed.
    void OnLayoutDetached() override { ChangeTopBarElementsVisibility(true); }

    void OnDestroy() override {
        overlay_.Remove();
        // Tied to the end of the point, so interruptions come back even if BUY or CONTINUE was not
        // pressed.
        EnableInterruptions();
    }

    void OnBuyButtonReleased() {
        overlay_->Require("garage_first_bike")->SetVisible(false);
        ShowPanels(true);
        // Has to follow ShowPanels(true), which turns the top bar's elements on, so that this
        // setting has the last word.
        TopBar::GetInstance().profileButton->SetVisible(false);

        const WidgetPtr entryMessage = overlay_->Require("garage_entry");
        entryMessage->SetVisible(true);
        overlay_->Require("Sensor")->SetEnabled(true);
        OnceReleased(*entryMessage->Require("continue_btn"), [this] { OnContinueButtonReleased(); });
    }

    void OnContinueButtonReleased() {
        overlay_->Require("garage_entry")->SetVisible(false);
        overlay_->Require("Sensor")->SetEnabled(false);
        // The step is passed before the empty id ends the chain. Until then it stays due, so a
        // player who stops between BUY and CONTINUE meets CareerStep4FtueTutorialPoint again,
        // which passes the step by itself if the boss track is no longer Unlocked.
        PassStep(DoneKey::kBossAndBikePurchasingStep);
        manager.SetActivePoint("");
    }

    void ProcessGarageLayout() const {
        ShowPanels(false);
        // Missing from the list in ShowPanels, so it stays hidden when BUY brings the panels back.
        Screen().Require("test_ride_btn")->SetVisible(false);
    }

    void ShowPanels(bool visible) const {
        for (const char* id : {"left", "bikes_filter", "upgrade_available_btn"}) {
            Screen().Require(id)->SetVisible(visible);
        }
        // Other editions skip this id altogether and do not even look the panel up.
        if (Build().VERSION_IS_FREEMIUM) Screen().Require("refuelling_panel")->SetVisible(visible);
        ChangeTopBarElementsVisibility(visible);
    }
};

WidgetNeeds CareerStep4FtueTutorialLayoutNeeds() {
    // The last id is the message that `BossLayout<false>` hides; the win layout lists 1 in its
    // place.
    return {Need("boss_start"), Need("boss_start/continue_btn"), Need("boss_start/messages_templates"),
            Need("girl_start"), Need("messages_templates/2")};
}

WidgetNeeds GarageStep4FtueTutorialLayoutNeeds() {
    return {Need("Sensor"), Need("garage_entry"), Need("garage_entry/continue_btn"), Need("garage_first_bike")};
}

WidgetNeeds LoseRaceResultStep4FtueTutorialLayoutNeeds() { return {Need("bad_shift"), Need("bad_start")}; }

WidgetNeeds WinRaceResultStep4FtueTutorialLayoutNeeds() {
    return {Need("boss_start"), Need("boss_start/continue_btn"), Need("boss_start/messages_templates"),
            Need("girl_start"), Need("messages_templates/1")};
}

}  // namespace

void LoadFtueStep4() {
    // Shares its resource with the win layout below. The template flag decides which message is
    // hidden and whether the boss is visible from the start.
    UI::RegisterLayout<BossLayout<false>>("CareerStep4FtueTutorialLayout", "tutorial/state_13",
                                          CareerStep4FtueTutorialLayoutNeeds());
    TutorialPointFactory::Register<CareerStep4FtueTutorialPoint>(
        "CareerStep4FtueTutorialPoint", CareerPoint::Setup{.stepKey = DoneKey::kBossAndBikePurchasingStep,
                                                           .overlay = "CareerStep4FtueTutorialLayout",
                                                           .next = "GamePlayStep4FtueTutorialPoint"});

    TutorialPointFactory::Register<GamePlayStep4FtueTutorialPoint>(
        "GamePlayStep4FtueTutorialPoint",
        RacePointSetup{.next = "RaceResultStep4FtueTutorialPoint", .log = PointLog::Silent()});

    UI::RegisterLayout<MistakeLayout>("LoseRaceResultStep4FtueTutorialLayout", MistakeLayout::kResource,
                                      LoseRaceResultStep4FtueTutorialLayoutNeeds());
    UI::RegisterLayout<BossLayout<true>>("WinRaceResultStep4FtueTutorialLayout", "tutorial/state_13",
                                         WinRaceResultStep4FtueTutorialLayoutNeeds());
    TutorialPointFactory::Register<RaceResultStep4FtueTutorialPoint>(
        "RaceResultStep4FtueTutorialPoint",
        RetryResultPoint::Setup{.lossOverlay = "LoseRaceResultStep4FtueTutorialLayout",
                                .racePoint = "GamePlayStep4FtueTutorialPoint",
                                .next = "BlueprintPopUpStep4FtueTutorialPoint"});

    // This point and the next take no setup: the ids of their successors are written in their own
    // code, so renaming an id here means changing it there too.
    TutorialPointFactory::Register<BlueprintPopUpStep4FtueTutorialPoint>("BlueprintPopUpStep4FtueTutorialPoint");
    TutorialPointFactory::Register<BikeUnlockPopUpStep4FtueTutorialPoint>("BikeUnlockPopUpStep4FtueTutorialPoint");

    UI::RegisterLayout<GarageStep4FtueTutorialLayout>("GarageStep4FtueTutorialLayout", "tutorial/state_4",
                                                      GarageStep4FtueTutorialLayoutNeeds());
    TutorialPointFactory::Register<GarageStep4FtueTutorialPoint>("GarageStep4FtueTutorialPoint");
}

}  // namespace quartermile
