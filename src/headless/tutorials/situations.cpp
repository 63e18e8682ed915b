/*
 * Translates game events into flags on the tutorial blackboard. Entering a state raises its entry
 * flag, and the next screen to attach lowers it again. The action phase flag ends when the race is
 * decided, the level is cleared or a restart is coming. While the career screen is shown, each
 * frame compares the season with the one seen before. The count of career entries is kept apart,
 * on the session's blackboard.
 */
#include "headless/tutorials/situations.h"

#include <utility>

#include "headless/host_events.h"
#include "headless/states/state_machine.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/garage_category.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"
#include "host/services/situation_flags.h"
#include "host/services/tutorial_manager.h"

namespace quartermile {
namespace {

using namespace SituationFlag;

constexpr std::string_view kCareerState = "Career";

constexpr std::pair<std::string_view, std::string_view> kEntryFlagOfState[]{
    {"BlackMarket", kEnteredBlackMarket},
    {"ChestCards", kEnteredCardsPopUp},
    {kCareerState, kEnteredCareer},
    {"DailyTaskCollectReward", kEnteredDailyTaskCollectReward},
    {"DailyTasks", kEnteredDailyTasks},
    {"NeedsToRefuel", kEnteredRefueling},
    {"Shop", kEnteredShop},
};

// Writes only real changes, because a changed key makes a tutorial poll due. `WatchCareerPage`
// calls this in each frame and would otherwise risk a poll every time.
void SetFlag(std::string_view flag, bool raised) {
    Blackboard& flags = TutorialManager::GetInstance().blackboard;
    if (flags.GetBoolValue(flag) != raised) flags.SetBoolValue(flag, raised);
}

void EndActionPhase() { SetFlag(kEnteredActionPhase, false); }

void CountCareerEntry() {
    // Entries made before the first season's star tasks are unlocked do not count.
    if (!Profile().GetSeason(0).AreStarTasksUnlocked()) return;
    Blackboard& counters = Session().blackboard;
    counters.SetIntValue(kCareerEnterCountKey, counters.GetIntValue(kCareerEnterCountKey) + 1);
}

}  // namespace

Situations::Situations() {
    HostEvents& host = Hosted<HostEvents>();
    listeners_.Add<&Situations::OnStateEntering>(host, this);
    listeners_.Add<SimulateEvent, &Situations::WatchCareerPage>(host, this);
    listeners_.Add<RaceDecidedEvent>(host, [] { EndActionPhase(); });
    listeners_.Add<LevelClearingEvent>(host, [] { EndActionPhase(); });
    listeners_.Add<ActionPhaseIsGonnaRestartEvent>(Game::GetInstance(), [] { EndActionPhase(); });
    listeners_.Add<ScreenAttachedEvent, &Situations::OnScreenAttached>(Game::GetInstance(), this);
    listeners_.Add<&Situations::OnGarageCategoryEntered>(GameLogic::GetEventTarget(), this);
}

void Situations::OnStateEntering(const StateEnteringEvent& event) {
    // Popups take part here too. Entering "Shop" raises its flag and lowers the other six; a state
    // outside the table lowers all seven.
    for (const auto& [state, flag] : kEntryFlagOfState) SetFlag(flag, state == event.state);
    // A popup leaves the screen below it in place, so that screen's flags and the remembered
    // season stay.
    if (event.isPopup) return;

    // A lesson must begin with its race, not when another point ends in the middle of it.
    SetFlag(kEnteredActionPhase, event.state == "ActionPhase" && !TutorialManager::GetInstance().GetActivePoint());
    for (const auto flag : {kCareerPageChanged, kEnteredHelmetsCategory, kEnteredNitroEffectsCategory}) {
        SetFlag(flag, false);
    }
    // Stops `WatchCareerPage` until the career screen has attached again.
    shownSeason_.reset();
    if (event.state == kCareerState) CountCareerEntry();
}

void Situations::OnScreenAttached() {
    for (const auto& [state, flag] : kEntryFlagOfState) SetFlag(flag, false);
    // Starting from the current season keeps the first frame from reporting a page change.
    if (Hosted<StateMachine>().GetCurrentState() == kCareerState) shownSeason_ = Session().currentSeasonIdx;
}

void Situations::OnGarageCategoryEntered(const GarageCategoryEnteredEvent& event) {
    SetFlag(kEnteredHelmetsCategory, event.category == GarageCategory::Helmets);
    SetFlag(kEnteredNitroEffectsCategory, event.category == GarageCategory::NitroEffects);
}

void Situations::WatchCareerPage() {
    if (!shownSeason_) return;
    const int season = Session().currentSeasonIdx;
    // The flag lasts one frame per change. With season 0 remembered and 1 current, the exchange
    // stores 1 and returns 0, which raises it; the next frame compares 1 with 1 and lowers it.
    SetFlag(kCareerPageChanged, std::exchange(*shownSeason_, season) != season);
}

}  // namespace quartermile
