/*
 * Tests the bikes tab of the garage: the controls a bike offers depending on whether it is owned,
 * on sale or locked, its figures, the class filter and the test ride. Tests written with TEST_P
 * run in both editions, and IsFreemium picks the expectations that differ. They prepare the
 * profile and then act as a player would, naming bikes by item id and leaving the search for the
 * tile to the fixture.
 */
#include <set>

#include <gmock/gmock.h>

#include "headless/profile/headless_profile_manager.h"
#include "host/engine/format.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/upgrades_helper.h"
#include "ui/garage/garage_test.h"

namespace quartermile {
namespace {

using testing::ElementsAre;

using GarageBikesTest = GarageEditionTest;
IN_BOTH_EDITIONS(GarageBikesTest);

TEST_P(GarageBikesTest, EachStateOfABikeHasItsControls) {
    Start();
    // Maximum levels leave flint with nothing to upgrade, and a single blueprint leaves thistle
    // partly collected. With the starting bike and errand, which is on sale, that makes four
    // states to compare.
    Profile().AddBike({"flint", LevelHelper::GetMaxLevels()});
    Profile().AddBlueprint({.bikeId = "thistle", .count = 1});
    Enter();
    // Returns the visible ids in the order of the list below, so an exact match also proves that
    // the other controls are hidden.
    const auto shown = [&] {
        std::vector<std::string> ids;
        for (const char* id : {"buy_free_btn", "test_ride_btn", "upgrade_available_btn", "upgrade_full_btn", "race_btn",
                               "redirect_btn", "blueprint_clue"}) {
            if (IsShown(id)) ids.emplace_back(id);
        }
        return ids;
    };
    EXPECT_THAT(shown(), ElementsAre("upgrade_available_btn", "race_btn"));

    Select("flint");
    EXPECT_THAT(shown(), ElementsAre("upgrade_full_btn", "race_btn"));
    EXPECT_EQ(Text("bike_char/bike_rank"), Text("bike_max_rank"));
    EXPECT_EQ(Text("bike_char/classes"), "Class B");
    EXPECT_EQ(Text("current_bike_rating"), Text("bike_max_rank"));

    Select("errand");
    EXPECT_THAT(shown(), ElementsAre("buy_free_btn", "test_ride_btn"));

    Select("thistle");
    EXPECT_THAT(shown(), ElementsAre("redirect_btn", "blueprint_clue"));
    const std::string fraction = Format("1/%d", GameData::GetInstance().GetBlueprintCostForBike("thistle"));
    EXPECT_EQ(Text("blueprints_collected"), fraction);
    EXPECT_EQ(Text(Tile("thistle") + "/blueprints_number"), fraction);
    EXPECT_EQ(Session().menuSelectedBikeId, "thistle");

    Play("tap helmets_btn");
    // Changing tabs drops a selection that is not owned: thistle gives way to flint, the last
    // owned bike that was selected.
    EXPECT_EQ(Session().playerBikeId, "flint");
    EXPECT_EQ(Session().menuSelectedBikeId, "flint");
}

TEST_F(GarageTest, AnUpgradeThatIsReadyIsFlagged) {
    Start();
    Enter();
    EXPECT_FALSE(IsShown("upgrade_available_btn/promo_corner") || IsShown("upgrade_available"));

    const auto engine = upgrades::Subsystem::Engine;
    // Grants just the cards that the engine's next upgrade asks for on the player's bike.
    Profile().AddBikeUpgradeCards(upgrades::GetRequiredCards(
        UpgradesHelper::GetInstance().GetSubsystemUpgradePrice(engine), engine, Session().playerBikeId));
    Reenter();
    EXPECT_TRUE(IsShown("upgrade_available_btn/promo_corner") && IsShown("upgrade_available"));
}

TEST_P(GarageBikesTest, TheFiguresComeBackAsTheyWereLeft) {
    Start();
    Enter();
    EXPECT_FALSE(IsShown("params_panel"));
    Play("tap bike_info_btn; tap helmets_btn");
    EXPECT_FALSE(IsShown("bike_info_btn"));
    Play("tap bikes_btn");
    const auto grip =
        UpgradesHelper::GetInstance().GetUpgradeInfo(Session().playerBikeId, upgrades::BikeUIParamType::Grip);
    EXPECT_EQ(Text("grip/num"), std::to_string(grip.actualValue));
    if (IsFreemium()) {
        // The bar shows the bike's share of its own maximum, scaled by that maximum's share of the
        // whole bar: with 0.8 and 0.5 it is filled to 0.4.
        EXPECT_FLOAT_EQ(Get<ProgressBar>("grip/actual_progress")->GetValue(),
                        grip.maxValuePercent * grip.actualValuePercent);
    }

    // The panel was left open before, so this tap closes it, and closed is now the state that has
    // to survive the change of tabs.
    Play("tap bike_info_btn; tap helmets_btn; tap bikes_btn");
    EXPECT_FALSE(IsShown("params_panel"));
}

TEST_P(GarageBikesTest, TheFilterListsOneClassAndKeepsTheSelection) {
    Start();
    Enter();
    const std::vector<std::string> all = Listed();
    const std::string name = Text("bike_char/bike_name");

    Filter("b");
    EXPECT_THAT(Listed(), ElementsAre("flint", "gloam"));
    // The selected bike is not among the two that are listed, yet the panel goes on describing it.
    EXPECT_EQ(Text("bike_char/bike_name"), name);
    EXPECT_EQ(Text("chosen_class"), "Class B");
    if (IsFreemium()) {
        EXPECT_EQ(Text("other_classes"), "All classes Class A Class C Class D");
    } else {
        EXPECT_TRUE(IsShown("down") && !IsShown("tc_classes"));
        Filter("b");
        EXPECT_TRUE(IsShown("up") && IsShown("tc_classes")) << "picking the chosen class does nothing";
    }

    Filter("all");
    EXPECT_EQ(Listed(), all);
    // The tile of the selected item is the one that is read-only, so this shows that the selection
    // came through both changes of filter.
    EXPECT_TRUE(Get<ButtonBox>(Tile(Session().playerBikeId))->IsReadonly());
}

TEST_F(GarageTest, TheFilterTurnsBackFromWhereItIs) {
    Start();
    Enter();
    const auto list = Get<TransformBox>("tc_classes");
    Play("tap chosen_class_all_btn; wait 0.05");
    Play("tap chosen_class_all_btn");
    // The second tap comes 0.05 seconds into the slide. A list that jumped shut would already be
    // at -1, and one that closed from the fully open position would still be above -0.3.
    EXPECT_GT(list->GetFactor().y, -1);
    EXPECT_LT(list->GetFactor().y, -0.3f);
    Play("wait 0.2");
    EXPECT_EQ(list->GetFactor().y, -1);
    EXPECT_FALSE(CanTap("chosen_class_a_btn"));
}

TEST_P(GarageBikesTest, ATestRideChangesNothingAndLeadsBack) {
    Start();
    // The ride is won on a bike that is not owned, so the own bike, coins and fuel are noted first
    // to show that nothing was earned or used up.
    const BikeId ownBike = Session().playerBikeId;
    const int soft = Profile().GetSoftCurrency();
    const int fuel = Profile().GetBike(ownBike).currentFuelPoints;
    Enter();
    Select("errand");
    Select("cinder");
    Play("tap test_ride_btn; drive well; until FinishPopUpCommon; wait 8");
    // Two bikes were selected before the tap; a handler left over from the first would create a
    // second race.
    EXPECT_EQ(CountLogged("[RACE CONFIGURATOR] Create race info"), 1);
    EXPECT_EQ(Race().player->bikeId, "cinder");
    EXPECT_TRUE(Race().DidPlayerWin());

    Play("tap forward_btn");
    EXPECT_EQ(State(), "Garage");
    EXPECT_EQ(Session().playerBikeId, ownBike);
    EXPECT_EQ(HostedProfile().GetSeasonTally(0).ladderWins, 0);
    EXPECT_EQ(Profile().GetSoftCurrency(), soft);
    EXPECT_EQ(Profile().GetBike(ownBike).currentFuelPoints, fuel);
}

TEST_F(GarageTest, ATestRideIsInAnySeasonReached) {
    Start();
    HostedProfile().SetSeasonTally(1, {.unlocked = true});
    std::set<int> seasons;
    Enter();
    // Repeated because the season varies from ride to ride. If both were equally likely, twelve
    // rides would miss one of them about once in 2048 runs.
    for (int ride = 0; ride < 12; ++ride) {
        Select("errand");
        Play("tap test_ride_btn");
        seasons.insert(CurrentRaceInfo().levelInfo.seasonIdx);
        GameLogic::EmitTrigger("to_garage");
        Play("until GarageLayout");
    }
    // The set drops repeats and sorts, so this asks for both seasons and for no other.
    EXPECT_THAT(seasons, ElementsAre(0, 1));
}

}  // namespace
}  // namespace quartermile
