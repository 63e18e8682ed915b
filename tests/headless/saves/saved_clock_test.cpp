/*
 * Checks through a whole game that its clock survives in the save, so that a timer counting down
 * to a refresh does not grow when the game starts again. The fixture saves to its own folder, and
 * a test calls Start() again for a new run, or closes the driver, edits the save and then starts.
 */
#include <nlohmann/json.hpp>

#include "headless/saves/save_file.h"
#include "host/engine/wall_clock.h"
#include "host/services/black_market_manager.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

class SavedClockTest : public GameTest {
protected:
    SavedClockTest() {
        options_.saveDirectory = folder_.GetPath();
        Start();
    }
    // The driver belongs to the base class and would outlive folder_, so the game is closed while
    // its save folder still exists.
    ~SavedClockTest() override { driver_.reset(); }

    static std::string MarketTimer() { return BlackMarketManager::GetInstance().GetRefreshTimeAsString(); }

    TemporaryFolder folder_;
};

TEST_F(SavedClockTest, AGameStartedAgainGoesOnWithItsClockSoThatNoTimerGrows) {
    const Timestamp start = Now();
    const std::string fresh = MarketTimer();
    Play("wait 3600");
    const Timestamp stood = Now();
    const std::string waited = MarketTimer();
    ASSERT_NE(waited, fresh);

    Start();  // A new process: its clock starts from the seed's time again.
    EXPECT_GE(Now(), stood);
    EXPECT_EQ(MarketTimer(), waited);

    driver_.reset();
    Json save = DecodeSave(folder_.Read(kSaveName), "save").GetJson();
    ASSERT_EQ(save.erase("clock"), 1u);
    folder_.Write(kSaveName, EncodeSave(save));
    Start();
    EXPECT_EQ(Now(), start) << "a save from before the clock was kept starts at the seed's time";
}

TEST_F(SavedClockTest, ATimeBeyondAnyTimerIsADamagedSave) {
    Play("wait 60");
    driver_.reset();
    Json save = DecodeSave(folder_.Read(kSaveName), "save").GetJson();
    // The number fits a 64-bit integer, so it is the range of years that has to refuse it.
    save["clock"]["seconds"] = 4'000'000'000'000'000'000;
    folder_.Write(kSaveName, EncodeSave(save));

    Start();
    ASSERT_EQ(driver_->GetWorld().notices.size(), 1u);
    EXPECT_THAT(driver_->GetWorld().notices[0], testing::HasSubstr("expected a time from 1970 to 9999"));
    EXPECT_LT(Now(), 2'000'000'000);
}

}  // namespace
}  // namespace quartermile
