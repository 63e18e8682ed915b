/*
 * Gives the two riders bikes of different classes and checks that the bar shown before the race
 * names each class and slides from its starting offset to its place.
 */
#include <algorithm>

#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "support/race_test.h"

namespace quartermile {
namespace {

using PreRaceInfoTest = RaceTest;

// Takes the first bike of the class; the game data must contain one, since the result is
// dereferenced unchecked.
BikeId BikeOfClass(BikeClass bikeClass) {
    return std::ranges::find(GameData::GetInstance().GetBikes(), bikeClass, &BikeData::bikeClass)->bikeId;
}

TEST_F(PreRaceInfoTest, ShowsEachSidesClassAndSlidesIntoPlace) {
    CurrentRaceInfo().playerInfo.SetBikeInfo(BikeOfClass(BikeClass::C), {});
    CurrentRaceInfo().opponentInfo.SetBikeInfo(BikeOfClass(BikeClass::A), {});
    EnterPrerace();
    EXPECT_EQ(Text("player/bike_classes"), "Class C");
    EXPECT_EQ(Text("rival/bike_classes"), "Class A");

    const auto bar = Get<TransformBox>("transform_pre_race_info_bar");
    EXPECT_EQ(Get("v")->GetParent(), bar);
    EXPECT_EQ(bar->GetStretchFactor(), Get("v")->GetStretchFactor());
    // Read right after entering, when the bar has barely moved from -0.7; the tolerance allows for
    // the first frames.
    EXPECT_NEAR(bar->GetFactor().y, -0.7, 0.02);
    Play("wait 1.2");
    EXPECT_EQ(bar->GetFactor(), Vec2{});
}

}  // namespace
}  // namespace quartermile
