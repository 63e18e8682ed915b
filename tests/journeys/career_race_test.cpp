/*
 * Plays career races in the running game through text scripts, then compares the money, the ladder
 * and the words on screen. `OpenCareer` starts a game and reaches the career screen, `Ride` goes
 * from there to the settled results and `ReturnToCareer` leads back, so they are called in that
 * order and the last two can be repeated. Balances come from the driver's status, ladder progress
 * from season 0 of the profile. The tests run in both editions.
 */
#include "headless/profile/headless_profile_manager.h"
#include "host/services/game_session.h"
#include "host/services/race_event.h"
#include "support/prize_screens.h"
#include "support/race_test.h"
#include "ui/race_rewarder.h"

namespace quartermile {
namespace {

class CareerRaceTest : public EditionTest {
protected:
    void OpenCareer() {
        Start();
        Play("tap career_btn; until CareerLayout");
    }

    /// From the career screen to the settled results; answers with all that was on screen on the way.
    std::string Ride(const std::string& style) {
        // The race button has a different id in each edition, so the script names both. `style`
        // goes into the script as it stands and must be a word that `drive` takes, such as "well"
        // or "badly".
        std::string seen = Play("freemium: tap race_btn; premium: tap race_btn_pre; show; drive " + style +
                                "; show; until FinishPopUpCommon; wait 10");
        // A level gained in the race opens a screen of its own; it is closed first, so that the
        // text added next is that of the results.
        if (State() == "LevelUp") Play("tap ok_btn");
        return seen + Play("show; status");
    }

    void ReturnToCareer() {
        Play("tap forward_btn");
        PassPrizeScreens(*driver_);
        Play("until CareerLayout");
    }

    int Balance() const { return driver_->GetStatus().soft; }
    static int LadderRacesWon() { return Profile().GetSeason(0).GetCurrentLadderTrackIndex(); }
};

IN_BOTH_EDITIONS(CareerRaceTest);

TEST_P(CareerRaceTest, AWinPaysTheResultsTotalAndOpensTheNextRace) {
    OpenCareer();
    const int before = Balance();
    // Read before the ride, because after a win the current race is the next one, with a reward of
    // its own.
    const int prize =
        CurrentRaceInfo().levelInfo.reward->GetRewardItemByType(Reward::Type::SoftCurrency)->currencyAmount;
    Ride("well");

    EXPECT_TRUE(Race().DidPlayerWin());
    EXPECT_GT(Balance() - before, prize);
    EXPECT_EQ(Text("coins_total"), std::to_string(Balance() - before));
    // Leaving the results must not pay a second time.
    const int paid = Balance();
    ReturnToCareer();
    EXPECT_EQ(Balance(), paid);
    EXPECT_EQ(LadderRacesWon(), 1);
    EXPECT_EQ(CurrentRaceInfo().levelInfo.trackIdx, 1);
}

TEST_P(CareerRaceTest, RiddenBadlyAgainstAnEqualBikeItPaysOnlyConsolation) {
    OpenCareer();
    SetUpEvenRace();
    const int before = Balance();
    Ride("badly");

    EXPECT_FALSE(Race().DidPlayerWin());
    const RewardItems& paid = LastPayout::GetInstance().RaceRewards.value();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].type, RewardItemType::SoftCurrency);
    EXPECT_EQ(Balance() - before, paid[0].GetAmount());
    EXPECT_EQ(Text("coins_total"), std::to_string(Balance() - before));
    ReturnToCareer();
    EXPECT_EQ(LadderRacesWon(), 0);
}

TEST_P(CareerRaceTest, TheSameSeedPlaysTheSameGame) {
    const auto play = [this] {
        OpenCareer();
        std::string seen = Ride("well");
        ReturnToCareer();
        return seen + Ride("badly") + testing::PrintToString(log_);
    };
    EXPECT_EQ(play(), play());
}

TEST_P(CareerRaceTest, FiftyRacesLeaveNothingBehind) {
    OpenCareer();
    const auto liveObjects = [this] {
        Play("wait 10");
        const Status status = driver_->GetStatus();
        return std::tuple(status.listeners, status.tasks, status.widgets);
    };
    const auto before = liveObjects();
    for (int race = 0; race < 50; ++race) {
        // Puts in what the coming race needs, so that fifty rides in a row do not stop for lack of
        // fuel.
        Profile().AddFuelPoints(Session().playerBikeId, CurrentRaceInfo().levelInfo.fuelNeeded);
        // Races 0, 10, 20, 30 and 40 are ridden well and the other 45 badly, so both ways of
        // riding are repeated.
        Ride(race % 10 == 0 ? "well" : "badly");
        // The same ladder race comes next, so that the career screen looks as it did.
        HostedProfile().SetSeasonTally(0, {});
        ReturnToCareer();
    }
    EXPECT_EQ(liveObjects(), before);
}

}  // namespace
}  // namespace quartermile
