/*
 * Steers the player through two popups, one that starts a refuel and one that skips its wait, with
 * a free button in each. A screen attach is awaited once per step, and the step then decides which
 * button is looked for. Releasing the first button sets the done key, arms the wait for the second
 * popup and then emits a trigger. Any screen that detaches ends the point, yet the wait for the
 * second popup can outlast that end, so the skip handlers must work without an overlay.
 */
#include <utility>

#include "game/tutorial/factory.h"
#include "game/tutorial/points/situational/situational_package.h"
#include "game/tutorial/points/situational/situational_point.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"

namespace quartermile {
namespace {

enum class FuelingStep { StartRefuel = 1, SkipRefuel = 2 };

void ProcessRefuelWidget(const Widget& popup) {
    const WidgetPtr garageButton = popup.Require("garage_btn");
    // The sibling is found through the button's parent, so it has to go while the button is still
    // attached.
    garageButton->GetParent()->Require("hs1")->RemoveFromParent();
    garageButton->RemoveFromParent();
}

/// Makes the popup's button its only offer, at no cost, and answers with it. Null, and nothing is touched, when the
/// screen is not the refuel popup that has this button.
WidgetPtr OfferForFree(const Widget& screen, std::string_view buttonId, std::string_view costKey) {
    WidgetPtr button = screen.Find(buttonId);
    // Both widgets are looked up before the first change, since ProcessRefuelWidget removes
    // widgets at once and has no way back.
    if (!button || !screen.Find("hs1")) return nullptr;

    ProcessRefuelWidget(screen);
    button->SetStretchFactor(button->GetStretchFactor() * 0.5f);
    button->Require<TextLabel>("price")->SetText("FREE");
    Session().blackboard.SetIntValue(costKey, 0);
    return button;
}

/// Gives the first refuel away, and then the skipping of its wait. It ends with the first screen that goes.
class FuelingPoint final : public SituationalPoint {
public:
    FuelingPoint(TutorialManager& owner, std::string id) : SituationalPoint(owner, std::move(id), DoneKey::kFueling) {}

    bool IsTriggered() override {
        LogOperation("IsTriggered");
        WriteLog("Checking value \"Fueling tutorial passed\": %s", FlagText(IsPassed()));
        return IsSet(SituationFlag::kEnteredRefueling) && !IsPassed();
    }

    void Init() override {
        LogOperation("Init");
        AwaitPopup(FuelingStep::StartRefuel);
        awaitedDetach_.Add<ScreenDetachedEvent, &FuelingPoint::OnLayoutDetached>(Game::GetInstance(), this);
    }

    void Destroy() override {
        LogOperation("Destroy");
        listeners_.Clear();
        // A host that detaches the first popup before it attaches the second must still make the second free.
        if (currentState_ == FuelingStep::StartRefuel) awaitedPopup_.Clear();
    }

private:
    void AwaitPopup(FuelingStep step) {
        currentState_ = step;
        awaitedPopup_.Add<&FuelingPoint::OnLayoutAttached>(Game::GetInstance(), this);
    }

    void OnLayoutAttached(const ScreenAttachedEvent& event) {
        LogOperation("OnLayoutAttached");
        // One attach uses up the wait. If that screen lacks the button, no other is tried for this
        // step.
        awaitedPopup_.Clear();
        const Widget& screen = *event.layout->GetRoot();
        currentState_ == FuelingStep::StartRefuel ? OfferStart(screen) : OfferSkip(screen);
    }

    void OfferStart(const Widget& screen) {
        const WidgetPtr button = OfferForFree(screen, "start_refuel_btn", kStartRefuelCostKey);
        if (!button) return;
        listeners_.Add<ButtonBoxReleasedEvent, &FuelingPoint::OnStartRefuelingButtonReleased>(*button, this);
        overlay_.Load("FuelingTutorialLayout");
        // Load comes first because SetTipVisible does nothing without an overlay; the second tip
        // is hidden before Show so that it does not appear with the first.
        SetTipVisible(FuelingStep::SkipRefuel, false);
        overlay_.Show();
    }

    void OfferSkip(const Widget& screen) {
        const WidgetPtr button = OfferForFree(screen, "refuel_now_btn", kSkipRefuelCostKey);
        if (button) listeners_.Add<ButtonBoxReleasedEvent, &FuelingPoint::OnSkipRefuelingButtonReleased>(*button, this);
    }

    void OnStartRefuelingButtonReleased() {
        listeners_.Clear();
        SetTipVisible(FuelingStep::StartRefuel, false);
        SetTipVisible(FuelingStep::SkipRefuel, true);
        // Passed from here on, so leaving before the second popup does not bring the tutorial
        // back.
        MarkPassed();
        // The wait is armed before the trigger, so that a popup attached while the trigger is
        // handled is still caught.
        AwaitPopup(FuelingStep::SkipRefuel);
        GameLogic::EmitTrigger("to_GS_Popup_BikeIsRefueling_Forcibly");
    }

    void OnSkipRefuelingButtonReleased() {
        listeners_.Clear();
        SetTipVisible(FuelingStep::SkipRefuel, false);
    }

    void OnLayoutDetached() {
        LogOperation("OnLayoutDetached");
        // Destroy does not clear this group, so it is emptied here, or a later detach would run
        // End again.
        awaitedDetach_.Clear();
        overlay_.Remove();
        End();
    }

    void SetTipVisible(FuelingStep step, bool visible) const {
        if (overlay_) overlay_->Require(step == FuelingStep::StartRefuel ? "mess_1" : "mess_2")->SetVisible(visible);
    }

    FuelingStep currentState_ = FuelingStep::StartRefuel;
    ListenerGroup awaitedPopup_;
    ListenerGroup awaitedDetach_;
};

}  // namespace

void LoadFuelingPoint() {
    UI::RegisterLayout<TutorialLayout>("FuelingTutorialLayout", "tutorial/state_21");
    TutorialPointFactory::Register<FuelingPoint>("FuelingPoint");
}

}  // namespace quartermile
