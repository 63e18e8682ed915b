/*
 * Points out the side job on the career screen, but keeps quiet until the player selects it.
 * Activate waits for a screen to attach, the attach handler swaps that wait for one on the
 * selection, and the selection makes the point active and shows the overlay and the stencil. The
 * shared listener group thus holds one stage at a time and is cleared before the next is added. A
 * press on the overlay sets the done key and ends the point, while a screen that detaches first
 * ends it without the key.
 */
#include <memory>
#include <utility>

#include "game/tutorial/factory.h"
#include "game/tutorial/points/situational/situational_package.h"
#include "game/tutorial/points/situational/situational_point.h"
#include "host/engine/log.h"
#include "host/engine/screen_manager.h"
#include "host/engine/widgets.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"
#include "ui/career/career.h"

namespace quartermile {
namespace {

/// Null when the session names a season that the career lacks.
const progress::Season* FindCurrentSeason() {
    const int index = Session().currentSeasonIdx;
    // With three seasons, indexes 0 to 2 give a season, while -1 and 3 give null.
    return index >= 0 && index < std::ssize(Profile().GetSeasons()) ? &Profile().GetSeason(index) : nullptr;
}

class SideJobTutorialLayout final : public HostingLayout {
public:
    using HostingLayout::HostingLayout;

    void DidLoad() override { SetTextOfEdition(*root_, "STR_SIDE_JOB_TUTORIAL", "STR_SIDE_JOB_TUTORIAL_PRE"); }
};

/// Watches the career screen unseen, and becomes the active point only when the side job is selected.
class SideJobTutorialPoint final : public SituationalPoint {
public:
    SideJobTutorialPoint(TutorialManager& owner, std::string id)
        : SituationalPoint(owner, std::move(id), DoneKey::kSideJob) {}

    bool IsTriggered() override {
        if (!IsSet(SituationFlag::kEnteredCareer) || IsPassed()) return false;
        const progress::Season* const season = FindCurrentSeason();
        // The window opens at the ladder wins for the first side job and closes once the star
        // tasks are unlocked.
        return season != nullptr && season->GetCurrentLadderTrackIndex() >= progress::kLadderWinsForFirstSideJob &&
               !season->AreStarTasksUnlocked();
    }

    void Activate() override {
        WriteLog("[TUTORIAL][SIDE JOB] Init");
        listeners_.Add<&SideJobTutorialPoint::OnLayoutAttached>(Game::GetInstance(), this);
        awaitedDetach_.Add<ScreenDetachedEvent, &SideJobTutorialPoint::OnLayoutDetached>(Game::GetInstance(), this);
    }

    // Nothing is left to do here: Activate and the selection handler do the setting up.
    void Init() override {}

    void Destroy() override {
        WriteLog("[TUTORIAL][SIDE JOB] Destroy");
        listeners_.Clear();
        // The stencil is a child of the career screen, so removing the overlay would leave it
        // behind.
        DropStencil(stencilWidget_);
        overlay_.Remove();
    }

private:
    void OnLayoutAttached(const ScreenAttachedEvent& event) {
        WriteLog("[TUTORIAL][SIDE JOB] Layout attached");
        // Null for a screen of another kind, and the selection handler then does nothing.
        layout_ = std::dynamic_pointer_cast<CareerLayout>(event.layout);
        listeners_.Clear();
        listeners_.Add<SideJobSelectedEvent, &SideJobTutorialPoint::OnSideJobSelectedEvent>(GameLogic::GetEventTarget(),
                                                                                            this);
    }

    void OnSideJobSelectedEvent() {
        // The listeners stay in place on this return, so a later selection gets another try.
        if (!layout_ || IsAnotherPointActive()) return;
        WriteLog("[TUTORIAL][SIDE JOB] Activate");
        listeners_.Clear();
        manager.SetTutorialPointActive(*this);
        overlay_.Load("SideJobTutorialLayout");
        overlay_.Show();

        Widget& screen = *layout_->GetRoot();
        stencilWidget_ = std::make_shared<DimStencil>();
        screen.AddChild(stencilWidget_);
        // Rectangles are taken after this pass, since the stencil is new to the screen.
        ScreenManager::GetInstance().ForceLayout();
        const SeasonPage& page = layout_->GetSeasonPage(layout_->GetCurrentSeasonIndex());
        if (page.sideJobRace) stencilWidget_->AddWidgetRect(*page.sideJobRace->activeButton);
        stencilWidget_->AddWidgetRect(*screen.Require("info"));

        listeners_.Add<TouchSensorPressedEvent, &SideJobTutorialPoint::OnSensorPressed>(
            *overlay_.GetLayout()->GetRoot(), this);
    }

    void OnSensorPressed() {
        WriteLog("[TUTORIAL][SIDE JOB] Sensor pressed");
        overlay_->SetVisible(false);
        MarkPassed();
        End();
    }

    void OnLayoutDetached() {
        WriteLog("[TUTORIAL][SIDE JOB] Layout detached");
        // Lets go of the career screen, which this pointer would otherwise keep alive.
        layout_.reset();
        awaitedDetach_.Clear();
        listeners_.Clear();
        End();
    }

    std::shared_ptr<CareerLayout> layout_;
    std::shared_ptr<DimStencil> stencilWidget_;
    ListenerGroup awaitedDetach_;
};

WidgetNeeds SideJobTutorialLayoutNeeds() { return {Need<TextLabel>("TextArea")}; }

}  // namespace

void LoadSideJobPoint() {
    UI::RegisterLayout<SideJobTutorialLayout>("SideJobTutorialLayout", "tutorial/state_17",
                                              SideJobTutorialLayoutNeeds());
    TutorialPointFactory::Register<SideJobTutorialPoint>("SideJobTutorialPoint");
}

}  // namespace quartermile
