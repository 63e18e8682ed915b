/*
 * Starts the game from a save written earlier and checks that the player's money, cards, bikes,
 * ladder, refuel and tutorial keys are all still there. PlayedSave reads the bytes of the file,
 * and StartFrom puts a save into a temporary folder and starts the game on it. The second test
 * decodes the save, takes keys out and encodes it again before it starts.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "headless/saves/save_file.h"
#include "host/services/career_progress.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/tutorial_manager.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using enum upgrades::Subsystem;
using enum Card::Rarity;

/// A save of the first-time tutorial played to the second bike, one more race, and a refuel begun, written by
/// `played.play`. It stays as it was written: every later version of the game must load it.
std::string PlayedSave() {
    // Binary mode keeps the bytes as they are; a text stream may change line ends on some
    // platforms.
    std::ifstream file(QUARTERMILE_PLAYED_SAVE, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class KeptSaveTest : public GameTest {
protected:
    KeptSaveTest() {
        options_.saveDirectory = folder_.GetPath();
        options_.skipTutorials = false;
    }
    // The driver belongs to the base class and would outlive folder_, so the game is ended here
    // while its save folder still exists.
    ~KeptSaveTest() override { driver_.reset(); }

    // The save has to be in the folder before Start, because the game loads it while starting.
    void StartFrom(const std::string& save) {
        folder_.Write(kSaveName, save);
        Start();
    }

    TemporaryFolder folder_;
};

TEST_F(KeptSaveTest, ASaveOfAPlayedGameLoadsWithAllThatThePlayerHad) {
    StartFrom(PlayedSave());
    EXPECT_THAT(driver_->GetWorld().notices, IsEmpty());

    EXPECT_EQ(Profile().GetSoftCurrency(), 1775);
    EXPECT_EQ(Profile().GetHardCurrency(), 20);
    const UpgradeCard cards[]{{Nitro, Common, {}, 5},  {Wheels, Common, {}, 1},  {Intake, Common, {}, 3},
                              {Body, Common, {}, 5},   {Gearbox, Common, {}, 1}, {Engine, Common, {}, 4},
                              {Engine, Special, {}, 2}};
    // The order of the cards does not matter, but the list has to be complete: an additional kind
    // would fail as well.
    EXPECT_THAT(Profile().GetBikeUpgradeCards(), UnorderedElementsAreArray(cards));

    const ObtainedBike& first = Profile().GetBike("pipit");
    EXPECT_EQ(first.currentFuelPoints, 5);
    for (const upgrades::Subsystem upgraded : {Body, Engine, Nitro}) {
        EXPECT_EQ(first.bikeUpgrades[upgraded], upgrades::Level::Level1);
    }
    EXPECT_EQ(first.bikeUpgrades[Gearbox], upgrades::Level::Level0);
    EXPECT_EQ(Profile().GetBike("burr").currentFuelPoints, 9);
    EXPECT_EQ(Session().playerBikeId, "pipit");
    // The index starts at 0, so 4 means that four ladder races are won.
    EXPECT_EQ(Profile().GetSeason(0).GetCurrentLadderTrackIndex(), 4);

    EXPECT_TRUE(GasolineManager::GetInstance().IsRefueling("pipit"));
    EXPECT_GT(GasolineManager::GetInstance().GetCurrentInfo("pipit").time.seconds, 0);

    const Blackboard& keys = TutorialManager::GetInstance().blackboard;
    EXPECT_TRUE(keys.GetBoolValue("Fueling tutorial passed"));
    EXPECT_TRUE(keys.GetBoolValue("BossAndBikePurchasing FTUE step passed"));
    // A tutorial that was not passed has to stay so, which shows that loading does not simply set
    // every key.
    EXPECT_FALSE(keys.GetBoolValue("Shop tutorial passed"));
}

TEST_F(KeptSaveTest, AKeyThatTheSaveLacksHasTheValueOfANewPlayer) {
    const std::string played = PlayedSave();
    Json sections = DecodeSave(played, "played.sav").GetJson();
    // A reference into sections, so the keys erased through it are also missing from what
    // EncodeSave writes.
    Json& statistics = sections["profile"]["statistics"];
    // Read from the save itself, so the check below needs no fixed number.
    const int finishedRaces = statistics["races"];
    statistics.erase("racesEntered");
    statistics.erase("pvpRacesEntered");

    StartFrom(EncodeSave(sections));
    EXPECT_THAT(driver_->GetWorld().notices, IsEmpty());
    // The missing counts begin at 0, while their neighbour in the same section and the rest of the
    // save keep their values.
    EXPECT_EQ(Profile().GetStatistics().racesCount, 0);
    EXPECT_EQ(Profile().GetStatistics().pvpRacesCount, 0);
    EXPECT_EQ(Profile().GetStatistics().finishedRacesCount, finishedRaces);
    EXPECT_EQ(Profile().GetSoftCurrency(), 1775);
    EXPECT_TRUE(GasolineManager::GetInstance().IsRefueling("pipit"));
}

}  // namespace
}  // namespace quartermile
