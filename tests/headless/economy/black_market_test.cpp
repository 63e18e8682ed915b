/*
 * Plays script commands in the headless game and compares the black market's offers and its
 * remaining time before and after a restart, a long wait and a refresh by hand. Both tests read
 * the market through the same two helpers.
 */
#include "headless/states/state_machine.h"
#include "host/services/black_market_manager.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using BlackMarketServiceTest = GameTest;

BlackMarketManager& Market() { return BlackMarketManager::GetInstance(); }
std::vector<UpgradeCard> Offers() { return Market().GetOfferManager().GetOffers(); }

TEST_F(BlackMarketServiceTest, OffersAndTheirTimeSurviveARestart) {
    Start();
    Play("outside time 600");
    const std::vector<UpgradeCard> offers = Offers();
    const std::string timeLeft = Market().GetRefreshTimeAsString();
    EXPECT_THAT(offers, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Field(&UpgradeCard::count, 1))));

    Play("restart");
    EXPECT_EQ(Offers(), offers);
    EXPECT_EQ(Market().GetRefreshTimeAsString(), timeLeft);
}

TEST_F(BlackMarketServiceTest, TimeOrARefreshRenewsTheOffersAndTellsTheScreenOnce) {
    Start();
    // Listens to the screen layout that stands after Start and counts on through the whole test,
    // so the second check expects 2 events in total.
    const Recorder<BlackMarketUpdateEvent> updates(*Hosted<StateMachine>().GetScreenLayout());
    const std::string fullTime = Market().GetRefreshTimeAsString();

    std::vector<UpgradeCard> offers = Offers();
    Play("outside time 1000000");
    EXPECT_NE(Offers(), offers);
    EXPECT_EQ(updates.events.size(), 1u);

    offers = Offers();
    // Some time must pass first, or the final check could not tell a reset timer from an untouched
    // one.
    Play("outside time 60");
    Market().RefreshOffers();
    EXPECT_NE(Offers(), offers);
    EXPECT_EQ(updates.events.size(), 2u);
    EXPECT_EQ(Market().GetRefreshTimeAsString(), fullTime);
}

}  // namespace
}  // namespace quartermile
