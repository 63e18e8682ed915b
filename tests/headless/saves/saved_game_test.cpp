/*
 * Plays a whole game that saves to a folder, restarts it and checks what came back: the player's
 * belongings, tutorial progress, equipment, downloads and the clock. A profile change reaches the
 * file when its frame ends, and tests that edit the save close the driver first, encode the JSON
 * anew and start again. The clock tests put a number they can move in place of the machine's time,
 * since a start without a seed adds the machine time that has passed since the save.
 */
#include <memory>

#include <nlohmann/json.hpp>

#include "headless/online/headless_dlc_manager.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/saves/save_file.h"
#include "host/engine/wall_clock.h"
#include "host/services/black_market_manager.h"
#include "host/services/chest_generator.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/tutorial_manager.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SavedGameTest : public GameTest {
protected:
    SavedGameTest() {
        options_.saveDirectory = folder_.GetPath();
        Start();
    }
    // Closes the game while folder_ exists; left to the base class, that would come after the
    // folder is gone.
    ~SavedGameTest() override { driver_.reset(); }

    Json ReadSave() const { return DecodeSave(folder_.Read(kSaveName), "save").GetJson(); }
    static Blackboard& TutorialKeys() { return TutorialManager::GetInstance().blackboard; }

    TemporaryFolder folder_;
};

TEST_F(SavedGameTest, AllThatThePlayerHasOutlastsARestart) {
    const BikeId bike = GameData::GetInstance().GetBikes().back().bikeId;
    const int blueprints = GameData::GetInstance().GetBlueprintCostForBike(bike);
    const HelmetId helmet = GameData::GetInstance().GetHelmets().back().helmetId;
    const NitroEffectId trail = GameData::GetInstance().GetNitroEffects().back().nitroEffectId;
    const UpgradeCard card{upgrades::Subsystem::Body, Card::Rarity::BikeSpecific, bike, 3};
    const TrackData track = CareerData::GetInstance().GetSeason(0).GetLadderTrack(0);
    const Chest chest = *ChestGenerator::GetInstance().GenerateChest(track.cardsDropRule);

    HeadlessProfile& before = HostedProfile();
    before.AddHardCurrency(7);
    before.AddBikeUpgradeCards(card);
    before.AddBlueprint({bike, blueprints});
    before.AddChest(chest);
    // Cards and blueprints are expected in full after the restart, so giving the bike and
    // upgrading it directly must not spend them.
    before.AddBike({bike, {}, 2});
    before.UpgradeBikeSubsystem(bike, upgrades::Subsystem::Nitro);
    before.AddHelmet(helmet);
    before.AddNitroEffect(trail);
    before.RecordRace({}, track, {.isWinner = true, .raceTime = 12.345f});
    before.IncreasePrestige(5);
    before.SetNickName("Zoë \"Z\"");
    const int hard = before.GetHardCurrency();
    const std::string generatedName = before.GetGeneratedName();

    driver_->Restart();

    const PlayerProfile& after = Profile();
    EXPECT_THAT(driver_->GetWorld().notices, IsEmpty());
    EXPECT_EQ(after.GetHardCurrency(), hard);
    EXPECT_THAT(after.GetBikeUpgradeCards(), ElementsAre(card));
    EXPECT_EQ(after.GetBlueprint(bike).count, blueprints);
    EXPECT_EQ(after.GetLastBikeId(), bike);
    EXPECT_EQ(after.GetChest(0)->bikeUpgradeCards, chest.bikeUpgradeCards);
    EXPECT_EQ(after.GetBike(bike).currentFuelPoints, 2);
    EXPECT_EQ(after.GetBike(bike).bikeUpgrades[upgrades::Subsystem::Nitro], upgrades::Level::Level1);
    EXPECT_TRUE(after.IsHelmetObtained(helmet) && after.IsNitroEffectObtained(trail));
    EXPECT_EQ(after.GetSeason(0).GetCurrentLadderTrackIndex(), 1);
    // Compared exactly: the number in the save has to give back the same float.
    EXPECT_EQ(after.GetStatistics().quarterMileBestTime, 12.345f);
    EXPECT_EQ(after.GetPrestige(), 5);
    EXPECT_EQ(after.GetDisplayName(), "Zoë \"Z\"");
    EXPECT_EQ(after.GetGeneratedName(), generatedName);
}

TEST_F(SavedGameTest, AChangeIsSavedWhenItsFrameEndsAndIdlingWritesNothing) {
    Profile().AddSoftCurrency(1);
    driver_->RunFrames(1);
    const Json save = ReadSave();
    EXPECT_EQ(save["profile"]["wallet"]["soft"], Profile().GetSoftCurrency());

    // Three seconds of play time and a tutorial key are new here, yet the file stays equal. The
    // restart keeps the play time but not the key: "EnteredShop" is one that a save does not hold,
    // and the damage test below refuses a save that lists it.
    driver_->Wait(3);
    TutorialKeys().SetBoolValue("EnteredShop", true);
    TutorialManager::GetInstance().SaveProgress();
    EXPECT_EQ(ReadSave(), save);

    driver_->Restart();
    EXPECT_EQ(Profile().GetStatistics().totalPlayTime, 3);
    EXPECT_FALSE(TutorialKeys().GetBoolValue("EnteredShop"));
}

TEST_F(SavedGameTest, TheMomentBetweenTwoTutorialStepsIsWhatARestartFinds) {
    auto& manager = PlayerProfileManager::GetInstance();
    manager.DisableProfileSaving();
    Profile().AddSoftCurrency(10);
    const int softAtStepEnd = Profile().GetSoftCurrency();
    driver_->RunFrames(1);

    // Switching on and off again marks the end of a step: the profile is fixed there with the 10
    // coins, and the 100 that follow are lost by the restart, even though SaveProfile() is called.
    // Tutorial keys still move on, which is why "Aside passed" is in the file right after
    // SaveProgress(), without a frame.
    manager.EnableProfileSaving();
    TutorialKeys().SetBoolValue("First step passed", true);
    manager.DisableProfileSaving();

    Profile().AddSoftCurrency(100);
    manager.SaveProfile();
    TutorialKeys().SetBoolValue("Aside passed", true);
    TutorialManager::GetInstance().SaveProgress();
    EXPECT_THAT(ReadSave()["tutorials"].dump(), HasSubstr("Aside passed"));

    driver_->Restart();
    EXPECT_EQ(Profile().GetSoftCurrency(), softAtStepEnd);
    EXPECT_TRUE(TutorialKeys().GetBoolValue("First step passed"));
}

TEST_F(SavedGameTest, ARunStartsWithTheOwnedItemsLastEquipped) {
    const BikeId bike = GameData::GetInstance().GetBikes().back().bikeId;
    const HelmetId ownedHelmet = Session().selectedHelmetId;
    const int firstRating = Session().playerBikeRating.rating;
    Profile().AddBike({bike});
    driver_->RunFrames(1);

    Session().playerBikeId = bike;
    // Unlike the bike, this helmet was never given to the player, so the restart must come back
    // with the owned one.
    Session().selectedHelmetId = GameData::GetInstance().GetHelmets().back().helmetId;
    driver_->RunFrames(1);
    EXPECT_EQ(ReadSave()["equipment"]["bike"], bike);

    driver_->Restart();
    EXPECT_EQ(Session().playerBikeId, bike);
    EXPECT_GT(Session().playerBikeRating.rating, firstRating);
    EXPECT_EQ(Session().selectedHelmetId, ownedHelmet);
}

TEST_F(SavedGameTest, BadValuesAndDanglingIdsAreDamageWhateverTheChecksumSays) {
    const int soft = Profile().GetSoftCurrency();
    const BikeId strangeBike = GameData::GetInstance().GetBikes().back().bikeId;
    const Json good = ReadSave();
    // Each pair is a JSON pointer and the value put there in a good save. 1LL << 32 is 4294967296,
    // one more than 32 unsigned bits hold; "/profile/seasons/-" appends, which makes a second copy
    // of the first season; the places with strangeBike refer to a bike that the game has but this
    // garage does not. The bad save is encoded like a good one, so its checksum fits and the
    // loading of the sections has to refuse it.
    const std::pair<std::string, Json> faults[]{
        {"/profile/wallet/hard", -1},
        {"/profile/wallet/hard", 1LL << 32},
        {"/profile/garage/bikes/0/id", "unicycle"},
        {"/profile/garage/bikes/0/upgrades/Engine", 7},
        {"/profile/garage/helmets/0", "bucket"},
        {"/profile/seasons/0/ladderWins", 1000},
        {"/profile/seasons/-", good["profile"]["seasons"][0]},
        {"/profile/names", nullptr},
        {"/equipment/bike", strangeBike},
        {"/refuels/" + strangeBike, 0},
        {"/tutorials/0", "EnteredShop"},
        {"/clock/seconds", 4'000'000'000'000'000'000},
        {"/clock/machineSeconds", "noon"},
    };
    for (const auto& [place, value] : faults) {
        SCOPED_TRACE(place);
        Json bad = good;
        // The bad save differs in its currency too, so if it were used in spite of the notice, the
        // last check would show soft + 1.
        bad["profile"]["wallet"]["soft"] = soft + 1;
        bad[Json::json_pointer(place)] = value;
        driver_.reset();
        folder_.Write(kPreviousSaveName, EncodeSave(good));
        folder_.Write(kSaveName, EncodeSave(bad));

        Start();
        EXPECT_THAT(driver_->GetWorld().notices, ElementsAre(HasSubstr("the save before it")));
        EXPECT_EQ(Profile().GetSoftCurrency(), soft);
    }
}

TEST_F(SavedGameTest, ADownloadIsKeptEvenWhileSavingIsOff) {
    options_.constants.dlcPreinstalled = false;
    Start();
    EXPECT_FALSE(IS_DLC_LOADED());

    PlayerProfileManager::GetInstance().DisableProfileSaving();
    Hosted<HeadlessDLCManager>().Download();
    driver_->Restart();
    EXPECT_TRUE(IS_DLC_LOADED());
}

TEST_F(SavedGameTest, AGameStartedAgainGoesOnWithItsClockSoThatNoTimerGrows) {
    const auto marketTimer = [] { return BlackMarketManager::GetInstance().GetRefreshTimeAsString(); };
    const Timestamp start = Now();
    const std::string fresh = marketTimer();
    Play("wait 3600");
    const Timestamp stood = Now();
    const std::string waited = marketTimer();
    ASSERT_NE(waited, fresh);

    Start();  // As a new process: its clock starts from the seed's time again.
    EXPECT_GE(Now(), stood);
    EXPECT_EQ(marketTimer(), waited);
    Play("wait 60");
    const Timestamp idle = Now();
    Start();
    EXPECT_GE(Now(), idle) << "a minute in which nothing else changed is kept too";

    driver_.reset();
    Json save = ReadSave();
    ASSERT_EQ(save.erase("clock"), 1u);
    folder_.Write(kSaveName, EncodeSave(save));
    Start();
    EXPECT_EQ(Now(), start) << "a save from before the clock was kept starts at the seed's time";
}

TEST_F(SavedGameTest, AKeptGameGoesOnByTheMachinesTimeSinceItsSaveUnlessASeedOrARestartStartsIt) {
    // Shared, as the game reads it once more when the fixture closes it.
    const auto machine = std::make_shared<double>(1'800'000'000);
    options_.machineTime = [machine] { return *machine; };
    options_.saveDirectory = (folder_.GetPath() / "kept").string();
    const auto startAfter = [&](double machineSeconds, std::optional<std::uint64_t> seed) {
        // The old game is closed before the machine's time moves, so its last save carries the
        // time at which it was played.
        driver_.reset();
        *machine += machineSeconds;
        options_.seed = seed;
        Start();
    };
    startAfter(0, {});
    EXPECT_EQ(Now(), 1'800'000'000) << "a new game starts at the machine's time";
    Play("wait 60");

    startAfter(3600, 1);
    EXPECT_EQ(Now(), 1'800'000'060) << "a seed fixes the start of a new game only";
    Play("outside time 1000");
    driver_->Restart();
    startAfter(600, 1);
    EXPECT_EQ(Now(), 1'800'001'060) << "nor does a second seed in a row";

    startAfter(86'400, {});
    // The seeded starts did not use up the time they skipped: 3600 + 600 + 86'400 gives 90'600
    // seconds, which this unseeded start adds at once.
    EXPECT_EQ(Now(), 1'800'001'060 + 3600 + 600 + 86'400) << "the time before the seeded starts counts now";
    Play("outside time 100000");
    const Timestamp ahead = Now();
    *machine += 500;
    driver_->Restart();
    EXPECT_EQ(Now(), ahead) << "a restart counts the game's time alone";

    startAfter(-7 * 86'400, {});
    EXPECT_EQ(Now(), ahead) << "a machine's clock that went back adds nothing";
}

class MachineClockTest : public SavedGameTest {
protected:
    // The base constructor has already started a game with the earlier options, so a test has to
    // call Start() for these to count.
    MachineClockTest() {
        options_.machineTime = [machine = machine_] { return *machine; };
        options_.seed.reset();
    }

    /// Shared, as the game reads it once more when the fixture closes it.
    std::shared_ptr<double> machine_ = std::make_shared<double>(1'800'000'000);
};

TEST_F(MachineClockTest, ASavedClockFollowsTheMachineFromTheTimeThatTheSaveGivesForIt) {
    // The machine stands at 1'800'000'000. Without a machine time in the save, the later of saved
    // clock and machine is taken, hence the first two results. With one, the difference is added:
    // 1'800'000'000 - 1'799'999'000 = 1000 seconds on top of 1'700'000'000. A machine time before
    // 1970 or after 9999 adds nothing, but does not count as damage either.
    const struct {
        Json clock;
        Timestamp now;
    } cases[] = {
        {{{"seconds", 1'700'000'000}}, 1'800'000'000},
        {{{"seconds", 1'900'000'000}}, 1'900'000'000},
        {{{"seconds", 1'700'000'000}, {"machineSeconds", 1'799'999'000}}, 1'700'001'000},
        {{{"seconds", 1'700'000'000}, {"machineSeconds", -1}}, 1'700'000'000},
        {{{"seconds", 1'700'000'000}, {"machineSeconds", 253'402'300'800}}, 1'700'000'000},
    };
    for (const auto& [clock, now] : cases) {
        SCOPED_TRACE(clock.dump());
        driver_.reset();
        Json sections = ReadSave();
        sections["clock"] = clock;
        folder_.Write(kSaveName, EncodeSave(sections));
        Start();
        EXPECT_THAT(driver_->GetWorld().notices, IsEmpty());
        EXPECT_EQ(Now(), now);
    }
}

TEST_F(MachineClockTest, AMachinesClockSetOutsideTheYearsOfASaveCountsNothingAndWhatIsSavedThenLoads) {
    const auto startAt = [&](double machine) {
        driver_.reset();
        *machine_ = machine;
        Start();
    };
    // A game played past the end of 9999 is saved at that end.
    const struct {
        // A machine before 1970 starts a new game at 0, and one after 9999 starts it at the last
        // second of that year, where a further minute adds nothing. 1e300 fits no integer type, so
        // it has to be limited before it is converted.
        double machine;
        Timestamp newGame;
        Timestamp aMinuteOn;
    } cases[] = {{-86'400, 0, 60},
                 {253'402'300'800, 253'402'300'799, 253'402'300'799},
                 {1e300, 253'402'300'799, 253'402'300'799}};
    int round = 0;
    for (const auto& [machine, newGame, aMinuteOn] : cases) {
        SCOPED_TRACE(machine);
        const std::string kept = (folder_.GetPath() / std::to_string(++round)).string();
        options_.saveDirectory = kept;
        startAt(1'800'000'000);
        Play("wait 60");
        const Timestamp stood = Now();
        // The first start reads a save with a good machine time, the second reads what the first
        // left while the machine was wrong.
        for (int start = 0; start < 2; ++start) {
            startAt(machine);
            EXPECT_THAT(driver_->GetWorld().notices, IsEmpty());
            EXPECT_EQ(Now(), stood);
        }
        startAt(1'800'001'000);
        // The good machine time of the first save no longer counts: from it the result would be
        // 1'800'000'060 + 1000 = 1'800'001'060. Without it, the later of the saved clock and the
        // machine is taken.
        EXPECT_EQ(Now(), 1'800'001'000) << "as from a save before the machine's time was kept";

        options_.saveDirectory = kept + "-new";
        startAt(machine);
        EXPECT_EQ(Now(), newGame);
        Play("wait 60");
        startAt(machine);
        EXPECT_THAT(driver_->GetWorld().notices, IsEmpty());
        EXPECT_EQ(Now(), aMinuteOn);
    }
}

}  // namespace
}  // namespace quartermile
