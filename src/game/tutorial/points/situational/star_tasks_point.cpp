/*
 * Shows the player the star tasks button of the career screen, with a stencil and a message. Init
 * steers a career screen that is already shown, or else waits for one attach; both paths meet in
 * Steer. A press on the message's sensor hides the overlay, sets the done key and ends the point.
 * Leaving the screen does none of this.
 */
#include <memory>
#include <utility>

#include "game/tutorial/factory.h"
#include "game/tutorial/points/situational/situational_package.h"
#include "game/tutorial/points/situational/situational_point.h"
#include "host/engine/screen_manager.h"
#include "host/engine/widgets.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"
#include "ui/career/career.h"

namespace quartermile {
namespace {

/// Null when another screen is shown, or none.
std::shared_ptr<CareerLayout> FindShownCareer() {
    for (const ScreenManager::Shown& shown : ScreenManager::GetInstance().GetShownLayouts()) {
        if (auto career = std::dynamic_pointer_cast<CareerLayout>(shown.layout)) return career;
    }
    return nullptr;
}

class StarTasksTutorialLayout final : public TutorialLayout {
public:
    using TutorialLayout::TutorialLayout;

private:
    void PrepareMessages() override {
        for (const char* id : {"1", "2"}) root_->Require(id)->SetVisible(false);
        SetTextOfEdition(*root_->Require("3"), "STR_STAR_TASKS_AVAILABLE", "STR_STAR_TASKS_AVAILABLE_PRE");
    }
};

/// The selectors act on a release, so this changes only the look of the button.
void SelectFirstSeasonAndPressStarTasksButton(CareerLayout& career) {
    career.SetCurrentSeason(0);
    const ButtonPtr button = career.GetRoot()->Require<ButtonBox>("star_tasks_opened");
    // A second entry can lead here while the tasks are locked, and the button is shown then as
    // well.
    button->SetVisible(true);
    button->Dispatch(ButtonBoxPressedEvent{button});
    button->SetSwitchState(ToggleState::On);
}

/// Shows where the first season's star tasks are chosen. The message follows a player who leaves without dismissing it.
class StarTasksTutorialPoint final : public SituationalPoint {
public:
    StarTasksTutorialPoint(TutorialManager& owner, std::string id)
        : SituationalPoint(owner, std::move(id), DoneKey::kStarTasks) {}

    bool IsTriggered() override {
        LogOperation("IsTriggered");
        manager.SaveProgress();

        const bool entered = IsSet(SituationFlag::kEnteredCareer);
        // The count must be exactly 2, and this case does not ask whether the tasks are unlocked.
        const bool secondEntry = entered && Session().blackboard.GetIntValue(kCareerEnterCountKey) == 2;
        const bool turnedToFirstSeason = IsSet(SituationFlag::kCareerPageChanged) && Session().currentSeasonIdx == 0;
        const bool unlocked = Profile().GetSeason(0).AreStarTasksUnlocked();
        // With the done key unset, a third entry gives true once the tasks are unlocked and false
        // before. A turn to the first season follows the same rule.
        return !IsPassed() && (secondEntry || (unlocked && (entered || turnedToFirstSeason)));
    }

    void Init() override {
        LogOperation("Init");
        awaitedDetach_.Add<ScreenDetachedEvent, &StarTasksTutorialPoint::OnLayoutDetached>(Game::GetInstance(), this);
        // After a turn of the page no attach follows.
        if (const auto career = FindShownCareer()) return Steer(*career);
        // Reached when no career screen is shown yet; the next attach decides.
        listeners_.Add<&StarTasksTutorialPoint::OnLayoutAttached>(Game::GetInstance(), this);
    }

    void Destroy() override {
        LogOperation("Destroy");
        listeners_.Clear();
        overlay_.Remove();
    }

private:
    void OnLayoutAttached(const ScreenAttachedEvent& event) {
        LogOperation("OnLayoutAttached");
        // The attach wait has to go before Steer, which adds the sensor's listener to the same
        // group; cleared later, that one would be lost.
        listeners_.Clear();
        const auto career = std::dynamic_pointer_cast<CareerLayout>(event.layout);
        // Another screen came up instead. The done key stays unset, so the tutorial can trigger
        // again.
        if (!career) return End();
        Steer(*career);
    }

    void Steer(CareerLayout& career) {
        PrepareTutorialLayout(career);
        SelectFirstSeasonAndPressStarTasksButton(career);
    }

    void PrepareTutorialLayout(const CareerLayout& career) {
        overlay_.Load("StarTasksTutorialLayout");
        overlay_.Show();
        const auto stencil = std::make_shared<DimStencil>();
        overlay_->AddChild(stencil, 0, InsertMode::Insert);
        ScreenManager::GetInstance().ForceLayout();

        const SeasonPage& page = career.GetSeasonPage(career.GetCurrentSeasonIndex());
        // The page may have no star tasks, and then the stencil gets no rectangle.
        if (page.starTasks) stencil->AddWidgetRect(*page.starTasks->activeButton);
        listeners_.Add<TouchSensorPressedEvent, &StarTasksTutorialPoint::OnSensorPressed>(
            *overlay_->Require("3")->Require("Sensor"), this);
    }

    void OnSensorPressed() {
        LogOperation("OnSensorPressed");
        overlay_->SetVisible(false);
        MarkPassed();
        End();
    }

    // Does not call End, which is what keeps the message up for a player who has left.
    void OnLayoutDetached() {
        LogOperation("OnLayoutDetached");
        awaitedDetach_.Clear();
    }

    ListenerGroup awaitedDetach_;
};

// Names the lookups of PrepareMessages; the last is the label inside message 3.
WidgetNeeds StarTasksTutorialLayoutNeeds() { return {Need("1"), Need("2"), Need("3"), Need<TextLabel>("3/TextArea")}; }

}  // namespace

void LoadStarTasksPoint() {
    UI::RegisterLayout<StarTasksTutorialLayout>("StarTasksTutorialLayout", "tutorial/state_12",
                                                StarTasksTutorialLayoutNeeds());
    TutorialPointFactory::Register<StarTasksTutorialPoint>("StarTasksTutorialPoint");
}

}  // namespace quartermile
