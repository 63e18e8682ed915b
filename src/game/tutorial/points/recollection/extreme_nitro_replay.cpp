/*
 * Replays the extreme nitro lesson with two points that share one overlay resource. The first runs
 * the lesson until nitro is used, then activates the second, which waits for the finish layout and
 * shows the tip over it. Both pass the pause menu through the same handler, and both abandon the
 * replay if the race is left early, the first on the loss of the race screen and the second on the
 * level's unloading.
 */
#include <utility>

#include "game/tutorial/factory.h"
#include "game/tutorial/lessons/extreme_nitro_lesson.h"
#include "game/tutorial/points/recollection/recollection_package.h"
#include "game/tutorial/points/recollection/replay.h"
#include "host/services/game.h"
#include "ui/base.h"
#include "ui/popups/finish_common.h"
#include "ui/settings/settings.h"

namespace quartermile {
namespace {

constexpr const char* kOverlay = "RecollectionExtremeNitroTutorialLayout";
constexpr const char* kFinishPoint = "RecollectionExtremeNitroFinishTutorialPoint";

void StripPauseMenu(const EnteredGamePauseEvent& event) { ProcessRecollectionPauseWidget(*event.root); }

/// The lesson up to the press of Nitro.
class RecollectionExtremeNitroTutorialPoint final : public ExtremeNitroLesson {
public:
    using ExtremeNitroLesson::ExtremeNitroLesson;

private:
    void OnInit() override {
        ExtremeNitroLesson::OnInit();
        listeners_.Add<&StripPauseMenu>(GameLogic::GetEventTarget());
        // Screens other than the race's own may come and go without ending the replay, so the name
        // is compared, after the check that the event carries a layout at all.
        listeners_.Add<ScreenDetachedEvent>(Game::GetInstance(), [](const ScreenDetachedEvent& event) {
            if (event.layout && event.layout->layout_name == "GamePlay") AbandonReplay();
        });
    }

    // Whatever is attached counts as the race screen, except the finish popup, which belongs to
    // the point that follows.
    bool IsRaceScreen(const ScreenLayout& attached) const override {
        return attached.layout_name != "FinishPopUpCommon";
    }

    void OnExtremeNitroUsed() override { manager.SetActivePoint(kFinishPoint); }
};

/// Sees the rest of the race through, and lays the finish tip over its results.
class RecollectionExtremeNitroFinishTutorialPoint final : public ScreenPoint {
public:
    RecollectionExtremeNitroFinishTutorialPoint(TutorialManager& owner, std::string id)
        : ScreenPoint(owner, std::move(id), PointLog::Silent()) {
        AllowHardwareBackButton();
    }

private:
    void OnInit() override {
        listeners_.Add<&StripPauseMenu>(GameLogic::GetEventTarget());
        // The results arrive through this event, and TakeScreen makes their layout the screen that
        // OnLayoutAttached works on.
        listeners_.Add<FinishLayoutIsLoadedEvent>(
            Game::GetInstance(), [this](const FinishLayoutIsLoadedEvent& event) { TakeScreen(event.layout); });
        AbandonReplayWithTheRace(listeners_);
    }

    void OnLayoutAttached() override {
        // The listener sits on the whole layout, so a release of whichever button is left on the
        // results ends the replay.
        listeners_.Add<ButtonBoxReleasedEvent>(*layout_, [] { ReturnToTutorialsPage(); });
        Screen().Require("garage_btn")->SetVisible(false);
        // The parent goes too, not just the button, so whatever else it holds is hidden with it.
        Screen().Require("restart_btn")->GetParent()->SetVisible(false);
        Screen().Require("level")->SetVisible(false);

        overlay_.Load(kOverlay);
        overlay_.Show();
        ExtremeNitroLesson::HideRaceTips(overlay_);
    }

    /// The Back key leads to the settings too, without any button.
    void OnLayoutDetached() override { Settings::GetInstance().StartPage = Settings::Pages::Tutorials; }

    void OnDestroy() override { overlay_.Remove(); }
};

}  // namespace

void LoadExtremeNitroReplay() {
    UI::RegisterLayout<HostingLayout>(kOverlay, ExtremeNitroLesson::kResource, ExtremeNitroLesson::Needs());
    TutorialPointFactory::Register<RecollectionExtremeNitroTutorialPoint>("RecollectionExtremeNitroTutorialPoint",
                                                                          kOverlay, PointLog::Silent());
    TutorialPointFactory::Register<RecollectionExtremeNitroFinishTutorialPoint>(kFinishPoint);
}

}  // namespace quartermile
