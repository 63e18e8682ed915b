/*
 * Registers the layouts and tutorial points of one step under string ids, and defines the few
 * points that need more than the shared classes give. Control passes by id: career screen, nitro
 * race, race result, cards popup, upgrades screen, then the career point of the next step. A lost
 * race leads from the result back to the race. The career point asks whether the step is due, and
 * the upgrade point marks it as passed under the same key.
 */
#include <utility>

#include "game/tutorial/factory.h"
#include "game/tutorial/lessons/nitro_lesson.h"
#include "game/tutorial/points/ftue/cards_point.h"
#include "game/tutorial/points/ftue/career_point.h"
#include "game/tutorial/points/ftue/ftue_package.h"
#include "game/tutorial/points/ftue/retry_result_point.h"
#include "game/tutorial/points/ftue/upgrade_point.h"
#include "host/engine/frame_clock.h"
#include "host/engine/log.h"
#include "host/engine/widgets/boxes.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"

namespace quartermile {
namespace {

/// The nitro lesson with its bar in sight, and with no shifting before the first burst.
class GamePlayStep2FtueTutorialPoint final : public NitroLesson {
public:
    using NitroLesson::NitroLesson;

private:
    void OnLayoutAttached() override {
        NitroLesson::OnLayoutAttached();
        // The widget has to be bound to its control id first, since the next call finds it by that
        // id alone.
        scheme_->InitWidget("nitro_progress", ControlId::kNitrobar);
        scheme_->SetWidgetVisible(ControlId::kNitrobar, true);
        shiftIsHeldBack_ = false;
        listeners_.Add<&GamePlayStep2FtueTutorialPoint::OnShiftFinished>(*Race().player, this);
    }

    // Starts the hold and nothing else: the NitroLesson version is not called, so shift-up waits
    // until nitro is pressed.
    void OfferShifting() override { shiftIsHeldBack_ = true; }

    // The base class gets the event as it came. While the hold is on, a shift-up pulse is then
    // wiped from the event, which is passed by reference, so later readers see no press. Nitro
    // ends the hold and enables shift-up.
    void OnControlPulsed(ControlPulsedEvent& event) override {
        NitroLesson::OnControlPulsed(event);
        if (!shiftIsHeldBack_) return;

        if (event.buttonInfo.id == ControlId::kShiftUp) event.buttonInfo.wasPulsed = false;
        if (event.buttonInfo.id == ControlId::kNitro) {
            shiftIsHeldBack_ = false;
            scheme_->SetButtonEnabled(ControlId::kShiftUp, true);
        }
    }

    void OnShiftFinished(const GearBoxShiftFinishedEvent& event) {
        LogTagged("On shift finished");
        // The shift into the lowest gear may finish before the button is disabled; OnControlPulsed
        // enables it again when nitro ends the hold.
        if (event.newGear == event.target.lowestGear) scheme_->SetButtonEnabled(ControlId::kShiftUp, false);
    }

    bool shiftIsHeldBack_ = false;
};

class RaceResultStep2FtueTutorialPoint final : public RetryResultPoint {
public:
    using RetryResultPoint::RetryResultPoint;

private:
    // Takes the place of the shared OnInit, which awaits the same event without `Entries::Every`.
    void OnInit() override { AwaitState<EnteredRaceResultEvent>(Entries::Every); }

    void OnRestartButtonReleased() override {
        // Refuels before the base class emits the restart trigger, so that the retry finds the
        // fuel in the tank: a level that needs 2 points adds 2 to the bike.
        Profile().AddFuelPoints(Session().playerBikeId, CurrentRaceInfo().levelInfo.fuelNeeded);
        RetryResultPoint::OnRestartButtonReleased();
    }
};

/// Scrolls a list to its last entry after a while.
class ScrollSubsystemOnTimeoutTask final : public FrameTask {
public:
    // Needs a box with at least one child, as the last entry is picked here, once: 5 children give
    // index 4. The argument has been moved from by then, so the entry is looked up through the
    // member, which works because scrollContainer_ is declared before subsystemWidget_.
    ScrollSubsystemOnTimeoutTask(std::shared_ptr<ScrollBox> scrollContainer, float timeLimit)
        : scrollContainer_(std::move(scrollContainer)),
          subsystemWidget_(scrollContainer_->GetChild(scrollContainer_->GetChildCount() - 1)),
          timeLimit_(timeLimit) {
        WriteLog("ScrollSubsystemOnTimeoutTask created");
    }

private:
    static constexpr float kTransitionMs = 250;

    void OnExecute() override {
        currentTime_ += FrameTime();
        WriteLog("ScrollSubsystemOnTimeoutTask:OnExecute(%f)", FrameTime());
        // With a limit of 0.5 and frames of 0.2, the sums 0.2 and 0.4 return here and 0.6 scrolls.
        // Complete() then ends the task, so the list is scrolled just once.
        if (currentTime_ < timeLimit_) return;
        scrollContainer_->ScrollToWidgetCentered(*subsystemWidget_, kTransitionMs);
        Complete();
    }

    const std::shared_ptr<ScrollBox> scrollContainer_;
    const WidgetPtr subsystemWidget_;
    const float timeLimit_;
    float currentTime_ = 0;
};

class UpgradeStep2FtueTutorialPoint final : public UpgradePoint {
public:
    using UpgradePoint::UpgradePoint;

private:
    static constexpr float kScrollDelay = 0.5f;

    void OnLayoutAttached() override {
        UpgradePoint::OnLayoutAttached();
        tasks_.Start<ScrollSubsystemOnTimeoutTask>(Screen().Require<ScrollBox>("left"), kScrollDelay);
    }

    void OnLayoutDetached() override {
        // A wait that is still running is dropped with the screen, as the task holds its own
        // shared pointer to the list.
        tasks_.AbortAll();
        UpgradePoint::OnLayoutDetached();
    }

    TaskGroup tasks_;
};

// CareerMessageLayout looks up all three messages, though it shows just one of them.
WidgetNeeds CareerStep2FtueTutorialLayoutNeeds() { return {Need("1"), Need("2"), Need("3")}; }

WidgetNeeds GamePlayStep2FtueTutorialLayoutNeeds() { return {Need("nitro"), Need("nitro_2")}; }

WidgetNeeds RaceResultStep2FtueTutorialLayoutNeeds() { return {Need("bad_shift"), Need("bad_start")}; }

}  // namespace

void LoadFtueStep2() {
    using CareerOverlay = CareerMessageLayout<1>;
    UI::RegisterLayout<CareerOverlay>("CareerStep2FtueTutorialLayout", CareerOverlay::kResource,
                                      CareerStep2FtueTutorialLayoutNeeds());
    // Setup stores string views, not copies, so these ids have to be literals or other strings
    // that outlive the point.
    TutorialPointFactory::Register<CareerPoint>("CareerStep2FtueTutorialPoint",
                                                CareerPoint::Setup{.stepKey = DoneKey::kNitroStep,
                                                                   .overlay = "CareerStep2FtueTutorialLayout",
                                                                   .next = "GamePlayStep2FtueTutorialPoint"});

    UI::RegisterLayout<NitroHintsLayout>("GamePlayStep2FtueTutorialLayout", NitroHintsLayout::kResource,
                                         GamePlayStep2FtueTutorialLayoutNeeds());
    TutorialPointFactory::Register<GamePlayStep2FtueTutorialPoint>(
        "GamePlayStep2FtueTutorialPoint", RacePointSetup{.overlay = "GamePlayStep2FtueTutorialLayout",
                                                         .next = "RaceResultStep2FtueTutorialPoint",
                                                         .log = PointLog::Tagged("[TUTORIAL][STEP 2]")});

    UI::RegisterLayout<MistakeLayout>("RaceResultStep2FtueTutorialLayout", MistakeLayout::kResource,
                                      RaceResultStep2FtueTutorialLayoutNeeds());
    TutorialPointFactory::Register<RaceResultStep2FtueTutorialPoint>(
        "RaceResultStep2FtueTutorialPoint", RetryResultPoint::Setup{.lossOverlay = "RaceResultStep2FtueTutorialLayout",
                                                                    .racePoint = "GamePlayStep2FtueTutorialPoint",
                                                                    .next = "CardsPopUpStep2FtueTutorialPoint"});

    TutorialPointFactory::Register<CardsPoint>("CardsPopUpStep2FtueTutorialPoint", "UpgradeStep2FtueTutorialPoint");
    TutorialPointFactory::Register<UpgradeStep2FtueTutorialPoint>("UpgradeStep2FtueTutorialPoint", DoneKey::kNitroStep,
                                                                  "CareerStep3FtueTutorialPoint");
}

}  // namespace quartermile
