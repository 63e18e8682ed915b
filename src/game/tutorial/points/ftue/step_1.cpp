/*
 * Defines the points of the first tutorial step and registers them with their overlays. Control
 * passes by name: launch lesson, shifting lesson, race result, chest cards, upgrades, and from
 * there to the head of step 2. Most of the work lies in the base classes; the points here add the
 * step's bookkeeping, fuel, interruptions and tips. Each `next` has to match a registered name,
 * and each overlay name has to match a registered layout.
 */
#include "game/cheats/cheat.h"
#include "game/tutorial/factory.h"
#include "game/tutorial/lessons/result_point.h"
#include "game/tutorial/lessons/shifting_lesson.h"
#include "game/tutorial/lessons/starting_lesson.h"
#include "game/tutorial/points/ftue/cards_point.h"
#include "game/tutorial/points/ftue/ftue_package.h"
#include "game/tutorial/points/ftue/steps.h"
#include "game/tutorial/points/ftue/upgrade_point.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"

namespace quartermile {
namespace {

constexpr int kFuelGift = 100;

// Head of the chain, and the one point here that decides for itself whether the step is due.
class StartingPhaseTutorialPoint final : public StartingLesson {
public:
    using StartingLesson::StartingLesson;

    bool IsTriggered() override { return IsStepDue(DoneKey::kBasicStep); }

private:
    void OnInit() override {
        manager.blackboard.SetBoolValue(DoneKey::kTutorialHasBegun, true);
        // Saved before `BeginStep`, because profile saving is off inside a step and the flag
        // should survive a closed game.
        manager.SaveProgress();
        BeginStep();
        StartingLesson::OnInit();
    }

    void OnStateEntered() override {
        StartingLesson::OnStateEntered();
        Profile().AddFuelPoints(Session().playerBikeId, kFuelGift);
    }

    void OnLayoutAttached() override {
        // The launch lesson offers no pause, whereas the shifting lesson leaves the button alone.
        Screen().Require("pause_btn")->SetVisible(false);
        StartingLesson::OnLayoutAttached();
    }
};

// Adds to the shifting lesson what its restarted race needs: an announcement, and the fuel charge.
class ShiftingPhaseTutorialPoint final : public ShiftingLesson {
public:
    using ShiftingLesson::ShiftingLesson;

private:
    void OnInit() override {
        // Dispatched ahead of the base method, which emits the restart trigger, so that listeners
        // hear of the restart before it is asked for.
        Game::GetInstance().Dispatch(ActionPhaseIsGonnaRestartEvent{});
        ShiftingLesson::OnInit();
        Cheat::CopyFuelSwitch();
        DisableInterruptions();
    }

    /// A short tank does not stop the lesson.
    void OnStateEntered() override {
        ShiftingLesson::OnStateEntered();
        // With the switch on, races cost nothing, so the charge below is left out.
        if (Cheat::GetInstance().RacesDontRequireFuel) return;
        Profile().RemoveFuelPoints(Session().playerBikeId, CurrentRaceInfo().levelInfo.fuelNeeded);
    }
};

// Puts a tip over the chest's cards and hides it at the first button released on the screen, while
// the base class handles the way to the garage.
class GachaTutorialPoint final : public CardsPoint {
public:
    using CardsPoint::CardsPoint;

private:
    void OnInit() override {
        DisableInterruptions();
        CardsPoint::OnInit();
    }

    void OnStateEntered() override { LogHandler("OnCardsPopUpEntered"); }

    void OnLayoutAttached() override {
        overlay_.Load("GachaTutorialLayout");
        overlay_.Show();
        CardsPoint::OnLayoutAttached();
        // Registered on the whole layout and in a group of its own, so it also hears the garage
        // button after `listeners_` has served its turn.
        screenButtons_.Add<ButtonBoxReleasedEvent, &GachaTutorialPoint::OnButtonReleased>(*layout_, this);
    }

    // The group is not tied to the end of the point, so it has to be emptied here, when its layout
    // goes.
    void OnLayoutDetached() override { screenButtons_.Clear(); }

    void OnButtonReleased() {
        LogHandler("OnButtonReleased");
        // Hides the root widget only; the overlay stays loaded, so another release can repeat this
        // without harm.
        overlay_->SetVisible(false);
    }

    void OnGarageButtonReleased() override {
        LogHandler("OnGarageButtonReleased");
        CardsPoint::OnGarageButtonReleased();
    }

    /// Outlasts the point, which the garage button ends before its release reaches the screen.
    ListenerGroup screenButtons_;
};

// Shows one tip on arrival and another after the upgrades. The remaining two tips of the resource
// stay hidden throughout.
class UpgradesTutorialPoint final : public UpgradePoint {
public:
    using UpgradePoint::UpgradePoint;

private:
    void OnInit() override {
        UpgradePoint::OnInit();
        DisableInterruptions();
    }

    void OnLayoutAttached() override {
        overlay_.Load("UpgradesTutorialLayout");
        overlay_.Show();
        // Hidden first because the overlay is already showing; "check_nitro" returns in
        // `OnUpgradesPerformed`.
        for (const char* tip : {"chest_for_free", "trails_shop", "check_nitro"}) ShowTip(tip, false);
        ShowTip("enough_details", true);
        UpgradePoint::OnLayoutAttached();
        listeners_.Add<TouchSensorPressedEvent, &UpgradesTutorialPoint::OnSensorPressed>(*overlay_.GetLayout(), this);
    }

    void OnUpgradesPerformed() override { ShowTip("check_nitro", true); }

    // Works once: the first touch hides the tip, disables the sensor and drops the listener on the
    // overlay.
    void OnSensorPressed() {
        ShowTip("enough_details", false);
        overlay_->Require("Sensor")->SetEnabled(false);
        listeners_.RemoveFrom(*overlay_.GetLayout());
    }

    void ShowTip(std::string_view tip, bool visible) const { overlay_->Require(tip)->SetVisible(visible); }
};

// Names the widgets that `ShiftingLesson` looks up in its overlay. A tip renamed there has to be
// renamed here and in the resource too.
WidgetNeeds ShiftingPhaseTutorialLayoutNeeds() {
    return {Need("acceleration_start"),     Need("acceleration_start/messages_templates"),
            Need("messages_templates/2"),   Need("tacho_zone"),
            Need("tacho_zone_dont_forget"), Need("tacho_zone_red")};
}

// The four tips and the final panel with its button, as `StartingLesson` requires them.
WidgetNeeds StartingPhaseTutorialLayoutNeeds() {
    return {
        Need("acceleration"), Need("acceleration_green"), Need("acceleration_red_high"), Need("acceleration_red_low"),
        Need("final"),        Need("final/continue_btn")};
}

WidgetNeeds UpgradesTutorialLayoutNeeds() {
    return {Need("Sensor"), Need("check_nitro"), Need("chest_for_free"), Need("enough_details"), Need("trails_shop")};
}

}  // namespace

// Registers each layout beside the point that loads it. The strings are the only link between the
// points, so a renamed point must also be changed in the `next` of the one before it.
void LoadFtueStep1() {
    UI::RegisterLayout<HostingLayout>("StartingPhaseTutorialLayout", StartingLesson::kResource,
                                      StartingPhaseTutorialLayoutNeeds());
    // The back key works in this lesson only in builds with cheats. The shifting lesson below
    // leaves the field out and so keeps the default, which allows it.
    TutorialPointFactory::Register<StartingPhaseTutorialPoint>(
        "StartingPhaseTutorialPoint", RacePointSetup{.overlay = "StartingPhaseTutorialLayout",
                                                     .next = "ShiftingPhaseTutorialPoint",
                                                     .log = PointLog::Tagged("[TUTORIAL][STEP 1]"),
                                                     .allowsBackKey = Build().VERSION_HAS_CHEATS});

    UI::RegisterLayout<HostingLayout>("ShiftingPhaseTutorialLayout", ShiftingLesson::kResource,
                                      ShiftingPhaseTutorialLayoutNeeds());
    TutorialPointFactory::Register<ShiftingPhaseTutorialPoint>(
        "ShiftingPhaseTutorialPoint", RacePointSetup{.overlay = "ShiftingPhaseTutorialLayout",
                                                     .next = "RaceResultTutorialPoint",
                                                     .log = PointLog::Tagged("[TUTORIAL][STEP 1][SHIFTING]")});

    // The shared `ResultPoint` is used as it is, so a lost race moves on just like a won one.
    TutorialPointFactory::Register<ResultPoint>("RaceResultTutorialPoint", "GachaTutorialPoint");

    UI::RegisterLayout<TutorialLayout>("GachaTutorialLayout", "tutorial/state_3");
    TutorialPointFactory::Register<GachaTutorialPoint>("GachaTutorialPoint", "UpgradesTutorialPoint");

    UI::RegisterLayout<TutorialLayout>("UpgradesTutorialLayout", "tutorial/state_5", UpgradesTutorialLayoutNeeds());
    // This is the key that `StartingPhaseTutorialPoint` tests in `IsTriggered`, so the head and
    // the tail of the chain have to name the same one.
    TutorialPointFactory::Register<UpgradesTutorialPoint>("UpgradesTutorialPoint", DoneKey::kBasicStep,
                                                          "CareerStep2FtueTutorialPoint");
}

}  // namespace quartermile
