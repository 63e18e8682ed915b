/*
 * Generates the tutorial points in both editions and compares their IDs, position by position,
 * with a fixed list, so a moved, missing or additional point fails.
 */
#include "host/services/tutorial_point.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using TutorialPackageTest = EditionTest;
IN_BOTH_EDITIONS(TutorialPackageTest);

TEST_P(TutorialPackageTest, ThePointsAreRegisteredInTheOrderOfTheirPrecedence) {
    // The position decides which point goes first when several are due: the side job stands before
    // the star tasks and therefore holds them back while it waits. A new point belongs where its
    // turn should come, not simply at the end.
    const std::vector<std::string> expected{
        "StartingPhaseTutorialPoint",
        "ShiftingPhaseTutorialPoint",
        "RaceResultTutorialPoint",
        "GachaTutorialPoint",
        "UpgradesTutorialPoint",
        "CareerStep2FtueTutorialPoint",
        "GamePlayStep2FtueTutorialPoint",
        "RaceResultStep2FtueTutorialPoint",
        "CardsPopUpStep2FtueTutorialPoint",
        "UpgradeStep2FtueTutorialPoint",
        "CareerStep3FtueTutorialPoint",
        "GamePlayStep3FtueTutorialPoint",
        "RaceResultStep3FtueTutorialPoint",
        "CardsPopUpStep3FtueTutorialPoint",
        "UpgradeStep3FtueTutorialPoint",
        "CareerStep4FtueTutorialPoint",
        "GamePlayStep4FtueTutorialPoint",
        "RaceResultStep4FtueTutorialPoint",
        "BlueprintPopUpStep4FtueTutorialPoint",
        "BikeUnlockPopUpStep4FtueTutorialPoint",
        "GarageStep4FtueTutorialPoint",
        "DailyTasksMainInfoTutorialPoint",
        "DailyTasksComboTutorialPoint",
        "ExtremeNitroTutorialPoint",
        "SideJobTutorialPoint",
        "FuelingPoint",
        "ShopTutorialPoint",
        "StarTasksTutorialPoint",
        "VanityHelmetsTutorialPoint",
        "VanityTrailsTutorialPoint",
        "BlackMarketTutorialPoint",
        "RecollectionStartingPhaseTutorialPoint",
        "RecollectionShiftingPhaseTutorialPoint",
        "RecollectionRaceResultTutorialPoint",
        "RecollectionShiftingRacePoint",
        "RecollectionRaceResultNitroTutorialPoint",
        "RecollectionExtremeNitroTutorialPoint",
        "RecollectionExtremeNitroFinishTutorialPoint",
    };
    Start();

    std::vector<std::string> made;
    // The IDs become strings of their own, so the comparison does not depend on the generated
    // points outliving the loop.
    for (const auto& point : ScriptTutorialPointGenerator::GetInstance().Generate()) made.emplace_back(point->GetID());
    EXPECT_EQ(made, expected);
    // One log line is expected for each ID, so a point registered twice raises the count even if
    // the list matches.
    EXPECT_EQ(CountLogged("Registered TutorialPoint with ID "), std::ssize(expected));
}

}  // namespace
}  // namespace quartermile
