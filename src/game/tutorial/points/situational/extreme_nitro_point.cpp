/*
 * Gives the extreme nitro lesson during a real race on a suitable bike. IsTriggered checks the
 * race, the bike and the key, OnInit adds the ways in which the race can end, and the finish
 * layout gets the last tip. Only a win sets the key and saves it, so after a loss, a restart or an
 * exit the lesson can be triggered again. Every way out goes through End, which clears the active
 * point.
 */
#include <algorithm>

#include "game/tutorial/factory.h"
#include "game/tutorial/lessons/extreme_nitro_lesson.h"
#include "game/tutorial/points/situational/situational_package.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/scene_world.h"
#include "host/services/situation_flags.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"
#include "ui/popups/finish_common.h"

namespace quartermile {
namespace {

/// The first two bikes that blueprints unlock.
constexpr std::string_view kLessonBikes[]{"Kessrin Burr 400", "Kessrin Thistle 600"};

bool SuitsTheLesson(const BikeId& bike) {
    const std::string& fullName = GameData::GetInstance().GetBikeDisplayForBikeId(bike).fullName;
    // The bike is looked up only once it is known to be obtained. Nitro at Level1 is the least
    // that will do.
    return std::ranges::count(kLessonBikes, fullName) > 0 && Profile().IsBikeObtained(bike) &&
           Profile().GetBike(bike).bikeUpgrades[upgrades::Subsystem::Nitro] >= upgrades::Level::Level1;
}

/// Gives the lesson in a race of the player's own, again and again until that race is won.
class ExtremeNitroTutorialPoint final : public ExtremeNitroLesson {
public:
    using ExtremeNitroLesson::ExtremeNitroLesson;

    bool IsTriggered() override {
        const std::optional<RaceInfo>& race = Session().raceInfo;
        // Test rides are left out, and the race info is tested before its mode is read, as there
        // may be none.
        return manager.blackboard.GetBoolValue(SituationFlag::kEnteredActionPhase) &&
               !IsTutorialPassed(DoneKey::kExtremeNitro) && race && race->gameMode != GameModeType::TestRide &&
               SuitsTheLesson(Session().playerBikeId);
    }

private:
    using Self = ExtremeNitroTutorialPoint;

    void OnInit() override {
        ExtremeNitroLesson::OnInit();
        Game& game = Game::GetInstance();
        listeners_.Add<&Self::OnFinishLayoutIsLoaded>(game, this);
        // A restart ends the point rather than rewinding it; the next action phase can trigger it
        // afresh, as the key is still unset.
        listeners_.Add<ActionPhaseIsGonnaRestartEvent, &Self::OnActionPhaseGonnaRestart>(game, this);
        listeners_.Add<GonnaExitRaceEvent, &Self::End>(game, this);
        // The fuel popups lead from the pause to the garage without announcing an exit.
        listeners_.Add<LevelUnloadEvent, &Self::End>(game, this);
    }

    void OnFinishLayoutIsLoaded(const FinishLayoutIsLoadedEvent& event) {
        LogTagged("Finish layout is loaded");
        ShowTip(ExtremeNitroTip::Finish, true);
        // Kept so that OnAnyScreenDetached can tell the results from other screens that close over
        // or beside them.
        layout_ = event.layout;
        listeners_.Add<ButtonBoxReleasedEvent, &Self::OnFinishLayoutButtonReleased>(*layout_, this);
        listeners_.Add<&Self::OnAnyScreenDetached>(Game::GetInstance(), this);
        // The results are taken once; a second event would otherwise add the button and detach
        // listeners again.
        listeners_.Remove<&Self::OnFinishLayoutIsLoaded>(Game::GetInstance(), this);

        // A loss returns here with the tip shown and the listeners in place, but with the key
        // unset.
        if (!Race().DidPlayerWin()) return;
        manager.blackboard.SetBoolValue(DoneKey::kExtremeNitro, true);
        // Saved as soon as the win is known, without waiting for the player to leave the results.
        manager.SaveProgress();
    }

    void OnFinishLayoutButtonReleased() {
        LogTagged("Finish layout button released");
        End();
    }

    /// The Back key leaves the results without any button.
    void OnAnyScreenDetached(const ScreenDetachedEvent& event) {
        if (event.layout == layout_) End();
    }

    void OnActionPhaseGonnaRestart() {
        LogTagged("Action phase gonna restart");
        End();
    }

    void End() { manager.SetActivePoint(""); }
};

}  // namespace

void LoadExtremeNitroPoint() {
    UI::RegisterLayout<HostingLayout>("ExtremeNitroTutorialLayout", ExtremeNitroLesson::kResource,
                                      ExtremeNitroLesson::Needs());
    // The overlay's name must match the layout registered above, and the tag marks this point's
    // log lines.
    TutorialPointFactory::Register<ExtremeNitroTutorialPoint>("ExtremeNitroTutorialPoint", "ExtremeNitroTutorialLayout",
                                                              PointLog::Tagged("[TUTORIAL][EXTREME NITRO]"));
}

}  // namespace quartermile
