/*
 * Registers commands that end the tutorial, unlock seasons and fake race wins. The season commands
 * share UnlockSeasons, which applies a given profile method to a range of season indexes. The win
 * commands share FakeWin, which points the session at a track, lets the profile record a finish
 * and puts the earlier race back if one is loaded. Both helpers call UpdateSeason once a season
 * has changed.
 */
#include <algorithm>

#include "game/cheats/command_modules.h"
#include "host/services/build_constants.h"
#include "host/services/coppa_manager.h"
#include "host/services/daily_task_manager.h"
#include "host/services/game_debug_manager.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"
#include "host/services/tutorial_keys.h"
#include "ui/race_info_configurator.h"

namespace quartermile {
namespace {

void DisableTutorial() {
    bool& disabled = Cheats::CheatParams::GetInstance().Helper.DisableTutorial;
    // The flag set further down makes this a one-time action: while it is set, another press
    // neither saves again nor leaves for the lobby.
    if (disabled) return;

    TutorialManager& tutorials = TutorialManager::GetInstance();
    for (const std::string_view step : {DoneKey::kBasicStep, DoneKey::kNitroStep, DoneKey::kEnsurePlayersKnowledgeStep,
                                        DoneKey::kBossAndBikePurchasingStep}) {
        tutorials.blackboard.SetBoolValue(step, true);
    }
    tutorials.SetActivePoint("");
    disabled = true;

    // The first-time tutorial keeps these off while it runs.
    CoppaManager::GetInstance().Enable();
    if (Build().VERSION_IS_FREEMIUM) DailyTaskManager::GetInstance().Enable();
    // Must come before SaveProfile, as saving may still be held off by the tutorial at this point.
    PlayerProfileManager::GetInstance().EnableProfileSaving();
    PlayerProfileManager::GetInstance().SaveProfile();

    GameDebugManager::GetInstance().HideOverlay();
    GameLogic::EmitTrigger("cheats_to_lobby");
}

// Gives -1 when there are no seasons, which leaves the ranges of the two unlock-all commands
// empty.
int LastSeason() { return static_cast<int>(Profile().GetSeasons().size()) - 1; }

/// An empty range unlocks nothing.
void UnlockSeasons(int first, int last, void (PlayerProfile::*unlock)(int)) {
    auto& helper = Cheats::CheatParams::GetInstance().Helper;
    helper.UnlockSeasonUsed = true;
    // Set to the end of the range before the loop, and so even when the range is empty.
    helper.CurrentSeasonIdx = last;
    for (int season = first; season <= last; ++season) {
        (Profile().*unlock)(season);
        Profile().UpdateSeason(season);
    }
}

void UnlockNextSeason() {
    const int next = Profile().GetCurrentSeasonIndex() + 1;
    // On the last season the minimum pulls the end of the range below its start. With 5 seasons
    // and index 4 current, the range runs from 5 to 4 and nothing is unlocked.
    UnlockSeasons(next, std::min(next, LastSeason()), &PlayerProfile::UnlockSeason);
}

// Season 0 is left out here, whereas UnlockEverything includes it because it opens the tracks
// inside each season too.
void UnlockAllSeasons() { UnlockSeasons(1, LastSeason(), &PlayerProfile::UnlockSeason); }

void UnlockEverything() { UnlockSeasons(0, LastSeason(), &PlayerProfile::UnlockSeasonAllTracks); }

void FakeWin(int season, std::vector<TrackData>& tracks, int index) {
    if (index >= std::ssize(tracks)) return;
    GameSession& session = Session();
    // A copy, since the session's own info is overwritten next. It is put back only when a race is
    // loaded; otherwise the faked info stays in the session.
    const std::optional<RaceInfo> raceBefore = session.raceInfo;

    session.raceInfo = RaceInfoConfigurator().CreateRaceInfo(GameModeType::Default, season, tracks[index], index);
    // Follows each change of raceInfo, here and in the restore below, so that the current track
    // matches the race info.
    session.SetupCurrentTrack();
    Profile().FakePlayerFinish();
    Profile().UpdateSeason(season);

    // A race that is loaded must still be counted and paid as itself.
    if (Race().player) {
        session.raceInfo = raceBefore;
        session.SetupCurrentTrack();
    }
}

void AddRegularWinToCurrentLadder() {
    const int season = Profile().GetCurrentSeasonIndex();
    FakeWin(season, CareerData::GetInstance().GetSeason(season).GetLadderTracks(),
            Profile().GetSeason(season).GetCurrentLadderTrackIndex());
}

void AddRegularWinToCurrentBoss() {
    const int season = Profile().GetCurrentSeasonIndex();
    const std::vector<progress::Track>& bosses = Profile().GetSeason(season).bossTracks;
    // The position of the first unlocked boss serves as the track index: if the second of three is
    // open, it is 1. With none open, find returns the end and the index is 3, which FakeWin turns
    // away when the career data also lists three.
    const auto open = std::ranges::find(bosses, progress::TrackState::Unlocked, &progress::Track::state);
    FakeWin(season, CareerData::GetInstance().GetSeason(season).GetBossTracks(),
            static_cast<int>(open - bosses.begin()));
}

}  // namespace

void LoadProgressCheats() {
    RegisterDebugCommands({
        {"Disable Tutorial", DisableTutorial},
        {"Unlock next season", UnlockNextSeason},
        {"Unlock Seasons", UnlockAllSeasons},
        {"Unlock All Career", UnlockEverything},
        {"Add Regular Win to current ladder", AddRegularWinToCurrentLadder},
        {"Add Regular Win to current boss", AddRegularWinToCurrentBoss},
    });
}

}  // namespace quartermile
