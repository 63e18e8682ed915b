/*
 * Checks which start button the career screen offers for a race's difficulty and the state of the
 * tank, and where a tap on it leads. The difficulty follows from comparing ratings, the fuel from
 * the gasoline service, and the edition decides whether a race uses fuel at all. Tests set up the
 * first race and the tank before they open the screen; some then change the tank while it is open,
 * to see the buttons follow.
 */
#include "host/engine/format.h"
#include "host/services/cheat_params.h"
#include "support/career_test.h"

namespace quartermile {
namespace {

using enum TrackDifficulty;
using testing::ElementsAre;

struct StartCase {
    TrackDifficulty difficulty;
    std::string button;
    std::string panelLabel;
    std::string selectorLabel;
};

// The same difficulty has different widget names in the info panel and in the selector, so each
// row carries both.
const StartCase kCases[] = {
    {Easy, "race_btn", "easy", "level_easy"},
    {Medium, "race_medium_rank_btn", "level_medium", "level_meduim"},
    {Hard, "race_low_rank_btn", "level_hard", "level_hard"},
};

class RaceStartTest : public CareerTest {
protected:
    // Lists the visible buttons only, so comparing with a single name proves that no other start
    // button is shown beside it.
    std::vector<std::string> StartButtons() const {
        std::vector<std::string> shown;
        for (const WidgetPtr& button : Get("start_buttons")->GetChildren()) {
            if (button->IsVisible()) shown.push_back(button->GetId());
        }
        return shown;
    }
};

TEST_F(RaceStartTest, AGapThatReachesItsQuotientDecidesTheDifficulty) {
    const struct {
        int easyGap, hardGap, lead;
        TrackDifficulty expected;
    } rows[] = {{0, 0, 0, Medium},  {0, 0, 1, Easy},       {50, 20, 49, Medium},
                {50, 20, 50, Easy}, {20, 50, -49, Medium}, {20, 50, -50, Hard}};
    // The lead is the player's rating minus the one passed in. With an easy gap of 50, a lead of
    // 49 is Medium and 50 is Easy; on the other side -50 reaches a hard gap of 50. With both gaps
    // at 0 a lead of 0 would reach either, and Medium is expected.
    for (const auto& row : rows) {
        Session().bikeRatingDifficultyQuotientEasy = row.easyGap;
        Session().bikeRatingDifficultyQuotientHard = row.hardGap;
        EXPECT_EQ(GetTrackDifficulty(Session().playerBikeRating.rating - row.lead), row.expected) << row.lead;
    }
}

TEST_F(RaceStartTest, EachDifficultyHasItsOneButtonAndTheFuelGoesOnceAsTheRaceStarts) {
    for (const bool freemium : {true, false}) {
        for (const StartCase& row : kCases) {
            const std::string button = row.button + (freemium ? "" : "_pre");
            SCOPED_TRACE(button);
            Start(freemium ? Edition::Freemium : Edition::Premium);
            MakeFirstRace(row.difficulty);
            const int fuel = Fuel();
            OpenCareer();
            EXPECT_THAT(StartButtons(), ElementsAre(button));
            EXPECT_TRUE(IsShown("bike_info/" + row.panelLabel) && IsShown("ladder_race_opened/" + row.selectorLabel));
            EXPECT_EQ(IsShown("current_rank_red"), row.difficulty == Hard);
            EXPECT_FALSE(IsShown("clue") || IsShown("refuel_instant_btn"));

            Play("tap " + button);
            if (row.difficulty == Hard) {
                EXPECT_EQ(State(), "LowRank");
                // Backs out of the warning once before going on. The fuel is compared only after
                // the race has started, so the abandoned try must not have cost anything.
                Play("back; tap " + button + "; tap race_anyway_btn");
            }
            EXPECT_EQ(State(), "Prerace");
            EXPECT_EQ(Fuel(), fuel - (freemium ? FirstRace().neededFuel : 0));
        }
    }
}

TEST_F(RaceStartTest, ARefuelOnTheOpenScreenBringsBackTheDifficultysButtonAndKeepsTheOpponent) {
    for (const StartCase& row : kCases) {
        SCOPED_TRACE(row.button);
        Start();
        MakeFirstRace(row.difficulty);
        EmptyTank();
        OpenCareer();
        EXPECT_TRUE(IsShown("clue"));
        // An empty tank brings the same button whatever the difficulty; the row's own button comes
        // back once refueling has begun.
        EXPECT_THAT(StartButtons(), ElementsAre("race_low_rank_btn"));

        Play("tap race_low_rank_btn; tap start_refuel_btn");
        EXPECT_FALSE(IsShown("clue"));
        Play("tap " + row.button);
        EXPECT_EQ(State(), "BikeIsRefueling");

        // Setting up the race again could change the opponent, so the number of set-ups logged
        // must be the same once the tank is full.
        const int setUps = CountLogged("[RACE CONFIGURATOR]");
        Play(Format("back; outside time %d", Gasoline().GetCurrentInfo(Bike()).time.seconds));
        EXPECT_THAT(StartButtons(), ElementsAre(row.button));
        EXPECT_EQ(CountLogged("[RACE CONFIGURATOR]"), setUps);
        Play("tap " + row.button);
        EXPECT_EQ(State(), row.difficulty == Hard ? "LowRank" : "Prerace");
    }
}

TEST_F(RaceStartTest, ATankFilledAtOnceBringsTheButtonWithItsPrice) {
    MakeFirstRace(Medium);
    EmptyTank();
    OpenCareer();
    // Fills the tank through the service and not by a button of the screen, so the open screen has
    // to notice the change by itself.
    Gasoline().RefuelToFullTank(Bike());
    EXPECT_FALSE(IsShown("clue"));
    EXPECT_EQ(Text("race_medium_rank_btn/price"), std::to_string(FirstRace().neededFuel));
}

TEST_F(RaceStartTest, TheFuelCheatStartsEvenAHardRaceAtOnceOnAnEmptyTank) {
    Cheats::CheatParams::GetInstance().RacesDontRequireFuel = true;
    MakeFirstRace(Hard);
    EmptyTank();
    OpenCareer();
    EXPECT_FALSE(IsShown("clue"));
    Play("tap race_low_rank_btn");
    // Without the cheat a hard race stops at the LowRank state first; here the tap goes straight
    // through.
    EXPECT_EQ(State(), "Prerace");
}

TEST_F(RaceStartTest, TheInstantRefuelButtonPaysOrRaisesTheNotEnoughPopup) {
    EmptyTank();
    Gasoline().AddBike(Bike());
    Profile().RemoveHardCurrency(Profile().GetHardCurrency());
    OpenCareer();
    // The test shows the button itself, so it can be tapped whatever the screen has decided about
    // it.
    Get("refuel_instant_btn")->SetVisible(true);
    Play("tap refuel_instant_btn");
    EXPECT_EQ(State(), "NotEnoughHardCurrency");

    // Gives exactly the price of skipping the refuel, so a balance of 0 afterwards proves that
    // this price was paid, and paid once.
    Profile().AddHardCurrency(Gasoline().GetCurrentInfo(Bike()).skipRefuelCost);
    Play("back; tap refuel_instant_btn");
    EXPECT_TRUE(Gasoline().IsTankFull(Bike()));
    EXPECT_EQ(Profile().GetHardCurrency(), 0);
}

}  // namespace
}  // namespace quartermile
