/*
 * Puts a race with a chosen reward and a settled winner into the session, then drives it through
 * the console's commands to the results. Stage has to come before Ride, which reads the track type
 * back from the session to know which screens to expect. Win and Lose join the two and check the
 * outcome.
 */
#include "support/payout_test.h"

#include "host/engine/project_database.h"
#include "host/services/consolation_prize_manager.h"
#include "host/services/game_logic.h"
#include "host/services/race_event.h"
#include "host/services/star_task.h"

namespace quartermile {
namespace {

// The verdict is fixed on construction, and Reset leaves it alone, so nothing in the ride can
// change it.
class SettledObjective final : public StarTaskObjective {
public:
    explicit SettledObjective(bool met) : StarTaskObjective("Settled"), met_(met) {}

    void Reset() override {}
    bool IsCompleted() const override { return met_; }
    std::string GetObjectiveText() const override { return id; }

private:
    bool met_;
};

}  // namespace

void PayoutTest::Stage(TrackType type, std::vector<Reward> reward, bool winnable) {
    RaceInfo race{.gameMode = type == TrackType::TestRide ? GameModeType::TestRide : GameModeType::Default,
                  .levelInfo = {.type = type, .reward = RewardList{std::move(reward)}, .fuelNeeded = 1}};
    race.playerInfo.SetBikeInfo(Session().playerBikeId, LevelHelper::GetMinLevels());
    // Copied once the player has a bike, so that both racers ride the same one and only the time
    // below sets them apart.
    race.opponentInfo = race.playerInfo;
    // A rated time of 10 becomes 13 for an opponent that should lose, and 7 for one that should
    // win.
    race.opponentInfo.bikeRatingInfo.time *= winnable ? 1.3f : 0.7f;
    Session().raceInfo = race;
    Session().SetupCurrentTrack();
}

void PayoutTest::Ride() {
    GameLogic::EmitTrigger("GS_Tracks_to_GS_GamePlay");
    Play("until PreRaceInfoLayout; drive well");
    // A star task shows its verdict before the results, and the tap is what leads on from there.
    if (CurrentRaceInfo().levelInfo.type == TrackType::StarTask)
        Play("until StarTaskObjectivesStatus; tap continue_btn");
    Play("until FinishPopUpCommon");
}

void PayoutTest::Win(TrackType type, std::vector<Reward> reward) {
    Stage(type, std::move(reward), true);
    Ride();
    EXPECT_TRUE(Race().DidPlayerWin());
}

void PayoutTest::Lose(TrackType type, std::vector<Reward> reward) {
    Stage(type, std::move(reward), false);
    Ride();
    EXPECT_FALSE(Race().DidPlayerWin());
}

int PayoutTest::ConsolationSum() {
    int sum = 0;
    for (const auto& prize : ConsolationPrizeManager::GetInstance().GetPrizes()) {
        // A prize executed three times counts three times, and one that was never executed adds
        // nothing.
        sum += prize->reward.currencyAmount * prize->GetExecutionCount();
    }
    return sum;
}

void PayoutTest::PickStarTask(bool objectiveMet) {
    static const Definition kTrack("track", {});
    Session().currentStarTask = std::make_shared<StarTask>(StarTaskSlot::Skill, kTrack);
    Session().currentStarTask->AddObjective(std::make_unique<SettledObjective>(objectiveMet));
}

}  // namespace quartermile
