/*
 * Shows two messages about daily tasks, each passed by its continue button. DailyTasksPoint
 * carries the shared course: Init waits for a screen, OnLayoutAttached covers it with the overlay,
 * and the button marks the point as passed and calls HandOver. The first point overrides HandOver
 * to start the combo message on the same screen, if that is still the daily tasks screen;
 * otherwise the tutorial ends.
 */
#include <utility>

#include "game/tutorial/factory.h"
#include "game/tutorial/points/situational/situational_package.h"
#include "game/tutorial/points/situational/situational_point.h"
#include "host/engine/widgets/controls.h"
#include "host/services/build_constants.h"
#include "host/services/daily_task_manager.h"
#include "host/services/game.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"

namespace quartermile {
namespace {

constexpr const char* kMainInfoOverlay = "DailyTasksMainInfoTutorialLayout";
constexpr const char* kComboOverlay = "DailyTasksComboTutorialLayout";
// Used both to register the combo point and to activate it from the main one, so the two cannot
// drift apart.
constexpr const char* kComboPoint = "DailyTasksComboTutorialPoint";

/// Lays one message over the first screen that is attached, and lets only its continue button be touched.
class DailyTasksPoint : public SituationalPoint {
public:
    void Init() final {
        LogOperation("Init");
        listeners_.Add<&DailyTasksPoint::OnLayoutAttached>(Game::GetInstance(), this);
        // Kept in a group of its own, because OnLayoutAttached clears listeners_ and the wait for
        // the detaching must outlast that.
        awaitedDetach_.Add<ScreenDetachedEvent, &DailyTasksPoint::OnLayoutDetached>(Game::GetInstance(), this);
    }

    void Destroy() final {
        LogOperation("Destroy");
        listeners_.Clear();
        overlay_.Remove();
    }

    void OnLayoutAttached(const ScreenAttachedEvent& event) {
        LogOperation("OnLayoutAttached");
        // Drops the attach listener, so a second screen does not load the overlay again. The
        // continue button's listener is added to the emptied group below.
        listeners_.Clear();
        layout_ = event.layout;

        overlay_.Load(overlayName_);
        overlay_.Show();
        const WidgetPtr continueButton = overlay_->Require("continue_btn");
        CoverAllBut(*overlay_.GetLayout()->GetRoot(), *continueButton);
        listeners_.Add<ButtonBoxReleasedEvent, &DailyTasksPoint::OnContinueButtonReleased>(*continueButton, this);
    }

protected:
    DailyTasksPoint(TutorialManager& owner, std::string id, std::string_view doneKey, std::string_view overlayName)
        : SituationalPoint(owner, std::move(id), doneKey), overlayName_(overlayName) {}

    void OnLayoutDetached() {
        LogOperation("OnLayoutDetached");
        // Forgetting the screen tells HandOver that there is nothing left to lay the next message
        // over. The event is not compared with layout_, so the first screen to be detached counts,
        // whichever it is.
        layout_.reset();
        awaitedDetach_.Clear();
    }

    LayoutPtr layout_;

private:
    virtual void HandOver() { End(); }

    void OnContinueButtonReleased() {
        overlay_->SetVisible(false);
        // The key is set before HandOver, which may already activate another point.
        MarkPassed();
        HandOver();
    }

    const std::string_view overlayName_;
    ListenerGroup awaitedDetach_;
};

class DailyTasksMainInfoTutorialPoint final : public DailyTasksPoint {
public:
    DailyTasksMainInfoTutorialPoint(TutorialManager& owner, std::string id)
        : DailyTasksPoint(owner, std::move(id), DoneKey::kDailyTasksMainInfo, kMainInfoOverlay) {}

    bool IsTriggered() override {
        return Build().VERSION_IS_FREEMIUM && !IsPassed() &&
               (IsSet(SituationFlag::kEnteredDailyTasks) || IsSet(SituationFlag::kEnteredDailyTaskCollectReward));
    }

private:
    void HandOver() override {
        // A null layout means that a screen has been detached since; the null test also guards the
        // reading of the name.
        if (!layout_ || layout_->layout_name != "DailyTasks") return End();

        manager.SetActivePoint(kComboPoint);
        auto* const combo = dynamic_cast<DailyTasksPoint*>(manager.GetActivePoint());
        Assert(combo != nullptr, "the combo point has not started");
        // The screen was attached before the combo point began to listen, so no event would come
        // for it and the layout is passed by hand. This also clears the listener that the combo's
        // Init has just added. Destroy does not touch layout_, which is why it can still be passed
        // after the switch.
        combo->OnLayoutAttached({layout_});
        // The screen now belongs to the combo point, so this one lets go of it and stops waiting
        // for its detaching.
        OnLayoutDetached();
    }
};

class DailyTasksComboTutorialPoint final : public DailyTasksPoint {
public:
    DailyTasksComboTutorialPoint(TutorialManager& owner, std::string id)
        : DailyTasksPoint(owner, std::move(id), DoneKey::kDailyTasksCombo, kComboOverlay) {}

    bool IsTriggered() override {
        // The combo message comes second: without the main one's key it does not start by itself.
        if (!Build().VERSION_IS_FREEMIUM || IsPassed() || !IsSet(DoneKey::kDailyTasksMainInfo)) return false;
        if (IsSet(SituationFlag::kEnteredDailyTasks)) return true;

        const DailyTask* const combo = DailyTaskManager::GetInstance().GetTask(DailyTaskSlot::Combo);
        // On the reward screen it takes a finished combo task as well, and the slot may be empty,
        // hence the null test. On the daily tasks screen the state of the task does not matter.
        return IsSet(SituationFlag::kEnteredDailyTaskCollectReward) && combo != nullptr && combo->IsCompleted();
    }
};

}  // namespace

void LoadDailyTasksMainInfoPoint() {
    using Overlay = MessageLayout<SharedMessage::DailyTasks>;
    UI::RegisterLayout<Overlay>(kMainInfoOverlay, Overlay::kResource, SharedMessageNeeds());
    TutorialPointFactory::Register<DailyTasksMainInfoTutorialPoint>("DailyTasksMainInfoTutorialPoint");
}

void LoadDailyTasksComboPoint() {
    using Overlay = MessageLayout<SharedMessage::DailyCombo>;
    UI::RegisterLayout<Overlay>(kComboOverlay, Overlay::kResource, SharedMessageNeeds());
    TutorialPointFactory::Register<DailyTasksComboTutorialPoint>(kComboPoint);
}

}  // namespace quartermile
