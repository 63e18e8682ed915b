/*
 * Defines the daily tasks that are counted from race events and registers them with the conditions
 * under which they may be offered. The builders combine an event with a race filter and a rule for
 * what counts, so most kinds are one row in a table. A filter looks at the current race at the
 * moment the event arrives, while a feasibility test looks at the player's profile when tasks are
 * drawn. Winning without nitro needs memory between events and therefore has a class of its own.
 */
#include "game/rewards/daily_tasks/race_kinds.h"

#include <algorithm>
#include <cmath>

#include "game/rewards/daily_tasks/counting_daily_task.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

// Which races count

using RaceFilter = bool (*)();

// Read anew at each call, so a filter answers for the race that is running when the event comes
// in.
TrackType RaceKind() { return CurrentRaceInfo().levelInfo.type; }
bool IsLadder() { return RaceKind() == TrackType::Normal; }
bool IsBoss() { return RaceKind() == TrackType::Boss; }
bool IsSideJob() { return RaceKind() == TrackType::SideJob; }
bool IsLadderOrBoss() { return IsLadder() || IsBoss(); }
bool IsCareer() { return IsLadderOrBoss() || IsSideJob(); }

// What counts in them

enum class Loss { CountsToo, CountsNothing, BreaksTheRow };

// Races that the filter rejects neither count nor break a row. With `BreaksTheRow`, the results
// win, win, loss, win leave the count at 1, 2, 0 and 1.
DailyTaskCreator Finishes(std::string_view className, RaceFilter isCountedRace, Loss loss) {
    // The lambda copies the filter and the loss rule, as the creator is used long after this call
    // has returned.
    return Counting<PlayerFinishedEvent>(className, [=](DailyTask& task, auto name, const PlayerFinishedEvent& finish) {
        const bool won = finish.raceInfo.isWinner;
        if (isCountedRace()) {
            if (won || loss == Loss::CountsToo) task.ExecuteOnce();
            if (!won && loss == Loss::BreaksTheRow) task.ResetExecutionCount();
        }
        WriteLog("%s:OnRaceFinish(playerWon=%s, type=%d)", name, FlagText(won), RaceKind());
    });
}

enum class Moment { Start, Shift };

// A launch arrives as the same event as a gear change, and `IsLaunch` tells them apart.
DailyTaskCreator Perfect(std::string_view className, Moment moment, RaceFilter isCountedRace) {
    return Counting<GearBoxShiftBeginEvent>(className, [=](DailyTask& task, auto name, const auto& shift) {
        const bool isPerfect = shift.quality == GearBox::ShiftQuality::Perfect;
        const bool isStart = shift.IsLaunch();
        // The comparison accepts launches for `Start` and everything else for `Shift`, so one
        // event never serves both moments.
        if (isPerfect && isStart == (moment == Moment::Start) && isCountedRace()) task.ExecuteOnce();
        // The label rests on `IsCareer` and `IsLadderOrBoss` being the filters in use; another
        // filter would be logged under the second name.
        WriteLog("%s:OnShift(isPerfect=%s, isStart = %s, %s=%s)", name, FlagText(isPerfect), FlagText(isStart),
                 isCountedRace == IsCareer ? "isCareer" : "isLadderOrBoss", FlagText(isCountedRace()));
    });
}

void CountExtremeNitro(DailyTask& task, std::string_view name, const NitroActivatedEvent& nitro) {
    if (nitro.extreme && IsCareer()) task.ExecuteOnce();
    WriteLog("%s:OnNitroActivated(isCareer=%s, extreme=%s)", name, FlagText(IsCareer()), FlagText(nitro.extreme));
}

/// Margins are whole milliseconds, as the difference of two reals misses an exact boundary.
DailyTaskCreator WinsByMargin(std::string_view className, bool (*isCountedMargin)(long milliseconds)) {
    // Listens for the opponent's finish, because the margin needs both times. No race filter
    // applies, so a win in any type of race can count.
    return Counting<OpponentFinishedEvent>(className, [=](DailyTask& task, auto name, const auto& opponent) {
        const bool won = !opponent.raceInfo.isWinner;
        const float margin = opponent.raceInfo.raceTime - Race().playerRaceInfo.raceTime;
        // A player at 12.3 s and an opponent at 12.8 s give a margin of 500, even if the float
        // difference is slightly off. The test for a win comes first, as a lost race has a
        // negative margin that would pass an upper bound.
        if (won && isCountedMargin(std::lround(margin * 1000))) task.ExecuteOnce();
        WriteLog("%s:OnRaceFinish(playerWon=%s, deltaTime=%.3f)", name, FlagText(won), margin);
    });
}

// Remembers across events whether nitro was activated. The countdown clears the flag, nitro sets
// it, and the finish reads it, so all three listeners are needed.
class WinWithoutNitroDailyTask final : public ListeningKind<DailyTask> {
public:
    using ListeningKind::ListeningKind;

private:
    void Listen(EventTarget& target) override {
        listeners_.Add<&WinWithoutNitroDailyTask::OnCountdownStateChanged>(target, this);
        // The event type is spelled out here because the handler takes no parameter that would
        // reveal it.
        listeners_.Add<NitroActivatedEvent, &WinWithoutNitroDailyTask::OnNitroActivated>(target, this);
        listeners_.Add<&WinWithoutNitroDailyTask::OnRaceFinish>(target, this);
    }

    void OnCountdownStateChanged(const CountdownStateChangedEvent& countdown) {
        // Every state but `Activated` clears the flag, so that nitro from an earlier race does not
        // spoil the next one. `Activated` itself leaves the flag alone.
        if (countdown.state != CountdownState::Activated) nitroActivated_ = false;
        WriteLog("WinWithoutNitroDailyTask:OnCountdownStateChanged(state=%d)", countdown.state);
    }

    void OnNitroActivated() {
        nitroActivated_ = true;
        WriteLog("WinWithoutNitroDailyTask:OnNitroActivated()");
    }

    void OnRaceFinish(const PlayerFinishedEvent& finish) {
        // The flag is not cleared here; it keeps its value until the next countdown.
        if (!nitroActivated_ && finish.raceInfo.isWinner) ExecuteOnce();
        WriteLog("WinWithoutNitroDailyTask:OnRaceFinish()");
    }

    bool nitroActivated_ = false;
};

// When a kind is feasible

constexpr int kPerfectShiftsPerRace = 4;

int SeasonIndex() { return Profile().GetCurrentSeasonIndex(); }

int LadderRacesLeft() { return Profile().GetUncompletedLadderTracksCount(SeasonIndex()); }

int LadderAndBossRacesLeft() {
    const progress::Season& season = Profile().GetCurrentSeason();
    // With 5 ladder races left, 3 boss tracks and the boss index at 1, this gives 5 + 3 - 1 = 7.
    return LadderRacesLeft() + season.GetBossTracksCount() - season.GetCurrentBossTrackIndex();
}

// The season index counts from 0. The needed count is ignored here and is taken only to fit the
// signature of a feasibility test.
bool FromSecondSeason(int) { return SeasonIndex() >= 1; }
bool FromThirdSeason(int) { return SeasonIndex() >= 2; }
bool LadderIsLongEnough(int needed) { return LadderRacesLeft() >= needed; }
bool SideJobIsUnlocked(int) { return Profile().IsSideJobUnlocked(SeasonIndex()); }

// Looks only at the state of the current boss track, whatever count is needed.
bool BossIsUnlocked(int) {
    return Profile().GetCurrentBossTrackForCurrentSeason().state == progress::TrackState::Unlocked;
}

bool NitroIsUpgraded(int) {
    // One bike with upgraded nitro is enough, and it need not be the one that the player rides.
    return std::ranges::any_of(Profile().GetBikesUpgrades(), [](const upgrades::Levels& levels) {
        return levels[upgrades::Subsystem::Nitro] > upgrades::Level::Level0;
    });
}

bool EarlyShiftsAreFeasible(int needed) {
    // With 7 races left there are 28 shifts to be had, so a needed count of 28 is feasible and 29
    // is not. The season test is the exact opposite of the one for the career-wide kind, so the
    // two are never feasible together.
    return !FromThirdSeason(needed) && LadderAndBossRacesLeft() * kPerfectShiftsPerRace >= needed;
}
// Each race has a single start, so the races left are compared directly.
bool EarlyStartsAreFeasible(int needed) { return !FromThirdSeason(needed) && LadderAndBossRacesLeft() >= needed; }
bool CareerRacesAreFeasible(int needed) { return FromSecondSeason(needed) && LadderAndBossRacesLeft() >= needed; }
bool ExtremeNitroIsFeasible(int needed) { return NitroIsUpgraded(needed) && FromSecondSeason(needed); }

}  // namespace

void LoadCareerDailyTasks() {
    Require(LoadDailyTaskFactory);
    // Each row holds the id, the creator, the feasibility test and the texts. The id must match
    // the name of the kind's definition, which decides the pool.
    const DailyTaskFactory::Record kinds[]{
        {"BeatBoss", Finishes("BeatBossDailyTask", IsBoss, Loss::CountsNothing), BossIsUnlocked, InCareer("BEATEN")},
        {"PerformPerfectShiftsInCareer", Perfect("PerformPerfectShiftsInCareerDailyTask", Moment::Shift, IsCareer),
         FromThirdSeason, InCareer("PERFORMED")},
        {"PerformPerfectShiftsInLadderOrBoss",
         Perfect("PerformPerfectShiftsInLadderOrBossDailyTask", Moment::Shift, IsLadderOrBoss), EarlyShiftsAreFeasible,
         InCareer("PERFORMED")},
        {"PerformPerfectStartsInCareer", Perfect("PerformPerfectStartsInCareerDailyTask", Moment::Start, IsCareer),
         FromThirdSeason, InCareer("PERFORMED")},
        {"PerformPerfectStartsInLadderOrBoss",
         Perfect("PerformPerfectStartsInLadderOrBossDailyTask", Moment::Start, IsLadderOrBoss), EarlyStartsAreFeasible,
         InCareer("PERFORMED")},
        {"PlayCareerRaces", Finishes("PlayCareerRacesDailyTask", IsCareer, Loss::CountsToo), CareerRacesAreFeasible,
         InCareer("PLAYED")},
        {"PlayLadderRaces", Finishes("PlayLadderRacesDailyTask", IsLadder, Loss::CountsToo), LadderIsLongEnough,
         InCareer("PLAYED")},
        {"UseExtremeNitroInCareer",
         Counting<NitroActivatedEvent>("UseExtremeNitroInCareerDailyTask", CountExtremeNitro), ExtremeNitroIsFeasible,
         InCareer("USED")},
        {"WinCareerRace", Finishes("WinCareerRaceDailyTask", IsCareer, Loss::CountsNothing), LadderIsLongEnough,
         InCareer("WON")},
        {"WinGrindRaces", Finishes("WinGrindRacesDailyTask", IsSideJob, Loss::CountsNothing), SideJobIsUnlocked,
         InCareer("WON")},
        {"WinGrindRacesInRow", Finishes("WinGrindRacesInRowDailyTask", IsSideJob, Loss::BreaksTheRow),
         SideJobIsUnlocked, InCareer("WON")},
        {"WinLadderRaces", Finishes("WinLadderRacesDailyTask", IsLadder, Loss::CountsNothing), LadderIsLongEnough,
         InCareer("WON")},
    };
    for (const auto& kind : kinds) DailyTaskFactory::GetInstance().Register(kind);
}

void LoadWinWithoutNitroDailyTask() {
    Require(LoadDailyTaskFactory);
    // Offered only once nitro is upgraded on some bike, although the task itself accepts wins on
    // any bike.
    DailyTaskFactory::GetInstance().Register(
        {"WinWithoutNitro", MakeDailyTaskCreator<WinWithoutNitroDailyTask>("WinWithoutNitroDailyTask"), NitroIsUpgraded,
         InCareer("WON")});
}

void LoadMarginDailyTasks() {
    Require(LoadDailyTaskFactory);
    // Both bounds are inclusive: 500 ms counts as narrow and 1000 ms as wide, while a win by 501
    // to 999 ms counts for neither.
    const DailyTaskFactory::Record kinds[]{
        {"WinRacesWithLessThanHalfSecondDifference",
         WinsByMargin("WinRacesWithLessThanHalfSecondDifferenceDailyTask", [](long margin) { return margin <= 500; }),
         AlwaysFeasible, InCareer("WON")},
        {"WinRacesWithMoreThan1SecondDifference",
         WinsByMargin("WinRacesWithMoreThan1SecondDifferenceDailyTask", [](long margin) { return margin >= 1000; }),
         FromSecondSeason, InCareer("WON")},
    };
    for (const auto& kind : kinds) DailyTaskFactory::GetInstance().Register(kind);
}

}  // namespace quartermile
