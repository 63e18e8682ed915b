/*
 * Checks how recorded race results move a career forward through ladder races, bosses, seasons,
 * star tasks, the side job and the statistics. Finish fills the session's race info, sets up the
 * track and hands a result to the hosted profile without riding; Win and WinLadderUpTo build on
 * it. The tests then read the seasons and statistics back, or record the events sent to Game.
 */
#include <algorithm>

#include "headless/data/headless_career_data.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using progress::TrackState;
using SeasonState = progress::Season::State;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class CareerProgressTest : public GameTest {
protected:
    CareerProgressTest() { Start(); }

    // The race info has to be filled before SetupCurrentTrack, and that has to run before
    // RecordRace, which is given the current track. A result without isWinner counts as a loss.
    static void Finish(TrackType type, int index, RacerResult result) {
        Session().raceInfo = {.gameMode = type == TrackType::TestRide ? GameModeType::TestRide : GameModeType::Default,
                              .levelInfo = {.trackIdx = index, .type = type}};
        Session().SetupCurrentTrack();
        HostedProfile().RecordRace(CurrentRaceInfo(), *Session().currentTrack, result);
    }
    static void Win(TrackType type, int index = 0) { Finish(type, index, {.isWinner = true, .raceTime = 20}); }
    // Begins at the race that is open now, so a later call in the same test adds only the missing
    // wins: with race 1 open, a target of 3 wins races 1 and 2. A target already reached wins
    // nothing.
    static void WinLadderUpTo(int wins) {
        for (int race = First().GetCurrentLadderTrackIndex(); race < wins; ++race) Win(TrackType::Normal, race);
    }

    static const progress::Season& First() { return Profile().GetSeason(0); }
    static const SeasonRules& Rules() { return Hosted<HeadlessCareerData>().GetSeasonRules(0); }
};

TEST_F(CareerProgressTest, OnlyAWinOfTheOpenLadderRaceOpensTheNext) {
    // None of these three may count: a loss, a win in a test ride and a win of a race that is
    // still locked.
    Finish(TrackType::Normal, 0, {.raceTime = 20});
    Win(TrackType::TestRide);
    Win(TrackType::Normal, 1);
    EXPECT_EQ(First().GetCurrentLadderTrackIndex(), 0);

    Win(TrackType::Normal, 0);
    // A repeated win of race 0 must not move the ladder, or race 1 would be completed instead of
    // unlocked.
    Win(TrackType::Normal, 0);
    EXPECT_EQ(First().GetLadderTrack(0).state, TrackState::Completed);
    EXPECT_EQ(First().GetLadderTrack(1).state, TrackState::Unlocked);
    EXPECT_EQ(First().GetLadderTrack(2).state, TrackState::Locked);
}

TEST_F(CareerProgressTest, ABossNeedsItsLadderWinsAndTheBossBefore) {
    WinLadderUpTo(Rules().ladderWinsForBoss[0] - 1);
    // With one ladder win missing, the second field of the boss track is 1.
    EXPECT_THAT(First().GetBossTrack(0), FieldsAre(TrackState::Locked, 1));

    // These wins are enough for the second boss as well, which stays locked because the first is
    // not beaten yet.
    WinLadderUpTo(Rules().ladderWinsForBoss[1]);
    EXPECT_EQ(First().GetBossTrack(0).state, TrackState::Unlocked);
    EXPECT_EQ(First().GetBossTrack(1).state, TrackState::Locked);

    Win(TrackType::Boss, 0);
    EXPECT_EQ(First().GetBossTrack(0).state, TrackState::Completed);
    EXPECT_EQ(First().GetBossTrack(1).state, TrackState::Unlocked);
}

TEST_F(CareerProgressTest, TheLastBossOpensTheNextSeasonWithoutMovingThePlayerThere) {
    const Recorder<SeasonCompletedEvent> completions(Game::GetInstance());
    const int lastBoss = static_cast<int>(First().bossTracks.size()) - 1;
    WinLadderUpTo(First().GetLadderTracksCount());
    // Wins everything in the season but its last boss, to show that this one race decides.
    for (int boss = 0; boss < lastBoss; ++boss) Win(TrackType::Boss, boss);
    EXPECT_EQ(First().state, SeasonState::Unlocked);
    EXPECT_EQ(Profile().GetSeason(1).GetLadderTrack(0).state, TrackState::Locked);
    EXPECT_THAT(completions.events, IsEmpty());

    Win(TrackType::Boss, lastBoss);
    // The second win must not complete the season again, so one event is expected.
    Win(TrackType::Boss, lastBoss);
    EXPECT_THAT(completions.events, ElementsAre(FieldsAre(0)));
    EXPECT_TRUE(First().AreStarTasksUnlocked());
    EXPECT_EQ(Profile().GetSeason(1).GetLadderTrack(0).state, TrackState::Unlocked);
    EXPECT_EQ(Profile().GetSeason(2).state, SeasonState::Locked);
    EXPECT_EQ(Session().currentSeasonIdx, 0);

    // The session stays in season 0 while the game runs and takes up the opened season when it
    // starts again.
    driver_->Restart();
    EXPECT_EQ(Session().currentSeasonIdx, 1);
}

TEST_F(CareerProgressTest, StarTasksWaitForTheRestOfTheLadder) {
    const int lastRace = First().GetLadderTracksCount() - 1;
    // Sets the wins directly instead of racing for them. The season already counts as completed
    // with one ladder race left, but the star tasks wait for that race.
    HostedProfile().SetSeasonTally(0, {.ladderWins = lastRace, .bossWins = 99});
    EXPECT_EQ(First().state, SeasonState::Completed);

    Win(TrackType::Normal, lastRace);
    EXPECT_EQ(First().state, SeasonState::UnlockedForStarTasks);
}

TEST_F(CareerProgressTest, TheSideJobStartsOverAfterItsChestRace) {
    for (int wins = 1; wins <= Rules().racesForPriceCount; ++wins) {
        Win(TrackType::SideJob);
        // A loss must leave the count as it was, so pass 3 ends with 3 wins.
        Finish(TrackType::SideJob, 0, {.raceTime = 20});
        EXPECT_EQ(First().sideJob.currentWonRaces, wins);
    }
    // One win beyond racesForPriceCount is the chest race, which sets the count back to 0 instead
    // of raising it.
    Win(TrackType::SideJob);
    EXPECT_EQ(First().sideJob.currentWonRaces, 0);
}

TEST_F(CareerProgressTest, StatisticsCountEveryRaceButATestRideAndKeepABestTimeForEachLength) {
    const auto& tracks = CareerData::GetInstance().GetSeason(0).ladderTracks;
    const auto indexOf = [&](TrackLength length) {
        return static_cast<int>(std::ranges::find(tracks, length, &TrackData::length) - tracks.begin());
    };
    const int quarter = indexOf(TrackLength::QuarterMile);
    const Recorder<BestRaceTimeUpdatedEvent> records(Game::GetInstance());

    Finish(TrackType::Normal, quarter, {.raceTime = 15});
    Finish(TrackType::Normal, quarter, {.isWinner = true, .raceTime = 16});
    Finish(TrackType::Normal, indexOf(TrackLength::HalfMile), {.raceTime = 25});
    Finish(TrackType::Normal, quarter, {.raceTime = 14});
    Finish(TrackType::TestRide, 0, {.isWinner = true, .raceTime = 9});

    // The win in 16 is no record because the lost race in 15 came first, and the 9 of the test
    // ride is ignored. The half mile keeps its own best time, so 25 is a record beside 15.
    EXPECT_THAT(records.events, ElementsAre(FieldsAre(15, true), FieldsAre(25, false), FieldsAre(14, true)));
    const PlayerStatistics& statistics = Profile().GetStatistics();
    EXPECT_EQ(statistics.finishedRacesCount, 4);
    EXPECT_EQ(statistics.winCountRegular, 1);
    // The one win that counts was on this track, so its rating makes up the whole score.
    EXPECT_EQ(statistics.score, tracks[quarter].recommendedBikeRating);
    // Three quarter miles of 402.34 m and a half mile of 804.67 m make 2011.7 m; the lost races
    // count too.
    EXPECT_NEAR(statistics.distanceDriven, 2011.7, 0.1);
}

}  // namespace
}  // namespace quartermile
