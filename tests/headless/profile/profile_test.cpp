/*
 * Changes the player's profile directly, without races, and checks its currencies, cards,
 * blueprints, prestige and names at their limits. Where an announcement matters, a Recorder on
 * Game collects the events, so a test can prove that a refused or empty change stays silent. Soft
 * currency orders and the two kinds of name go through the hosted profile, which has the methods
 * for them.
 */
#include <algorithm>
#include <limits>

#include "headless/data/headless_global_params.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int kMost = std::numeric_limits<int>::max();

class PlayerProfileTest : public GameTest {
protected:
    PlayerProfileTest() { Start(); }
};

TEST_F(PlayerProfileTest, BalancesNeitherWrapNorGoBelowZeroAndOnlyRealChangesAreAnnounced) {
    // Empties the balance before the recorder exists, so the amounts below count from 0 and this
    // removal is not among the events.
    ASSERT_TRUE(Profile().RemoveHardCurrency(Profile().GetHardCurrency()));
    const Recorder<CurrencyAmountChangedEvent> changes(Game::GetInstance());

    // The balance goes to 10, stays there through the negative, excessive and zero amounts, falls
    // to 6, returns to 10 with the refund and ends at kMost.
    Profile().AddHardCurrency(10);
    Profile().AddHardCurrency(-5);
    EXPECT_FALSE(Profile().RemoveHardCurrency(11));
    EXPECT_FALSE(Profile().RemoveHardCurrency(-1));
    EXPECT_TRUE(Profile().RemoveHardCurrency(0));
    EXPECT_TRUE(Profile().RemoveHardCurrency(4));
    Profile().AddHardCurrency(4, Credit::Refund);
    Profile().AddHardCurrency(kMost);

    EXPECT_EQ(Profile().GetHardCurrency(), kMost);
    const auto hard = Reward::Type::HardCurrency;
    // The last event carries what was really added, kMost - 10. The refund raised the balance by 4
    // but has no event, and neither has the removal of 0.
    EXPECT_THAT(changes.events, ElementsAre(FieldsAre(hard, 10), FieldsAre(hard, -4), FieldsAre(hard, kMost - 10)));
}

TEST_F(PlayerProfileTest, CardsAreCountedByKindAndAnEmptiedKindKeepsItsPlace) {
    const auto& bikes = GameData::GetInstance().GetBikes();
    // Here bike is an index into the game data's list, not a bike id.
    const auto card = [&](Card::Rarity rarity, int bike, int count) {
        return UpgradeCard{upgrades::Subsystem::Engine, rarity, bikes[bike].bikeId, count};
    };
    const auto hasCount = [](int count) { return testing::Field(&UpgradeCard::count, count); };
    using enum Card::Rarity;

    // Common cards add up over all bikes, 2 + 3 = 5, while bike-specific ones are counted for each
    // bike apart. The last card meets a count that is already kMost and must not make it wrap.
    for (const UpgradeCard& added : {card(Common, 0, 2), card(Common, 1, 3), card(BikeSpecific, 0, 1),
                                     card(BikeSpecific, 1, kMost), card(BikeSpecific, 1, 1)}) {
        Profile().AddBikeUpgradeCards(added);
    }
    // Bike 2 was given no card, yet the answer is 5, because the bike does not matter for a common
    // card.
    EXPECT_EQ(Profile().GetUpgradeCardsCount(card(Common, 2, 0)), 5);
    // Taking 6 of 5 cards leaves 0, and taking a kind that was never added must not create an
    // entry for it.
    Profile().RemoveBikeUpgradeCards(card(Common, 0, 6));
    Profile().RemoveBikeUpgradeCards(card(Special, 0, 1));

    EXPECT_THAT(Profile().GetBikeUpgradeCards(), ElementsAre(hasCount(0), hasCount(1), hasCount(kMost)));
    // The sum 0 + 1 + kMost does not fit into an int, so the total stops at kMost as well.
    EXPECT_EQ(Profile().GetBikeUpgradeCardsCount(), kMost);
}

TEST_F(PlayerProfileTest, TheLastBlueprintUnlocksTheBikeOnce) {
    const auto cost = [](const BikeData& bike) { return GameData::GetInstance().GetBlueprintCostForBike(bike.bikeId); };
    // The projection compares the bikes by blueprint cost, which gives the one that needs the most
    // blueprints.
    const BikeData bike = std::ranges::max(GameData::GetInstance().GetBikes(), {}, cost);

    Profile().AddBlueprint({bike.bikeId, cost(bike) - 1});
    EXPECT_FALSE(Profile().IsBikeUnlocked(bike.bikeId));
    EXPECT_EQ(Profile().GetLastBikeId(), "");

    Profile().AddBlueprint({bike.bikeId, 1});
    EXPECT_TRUE(Profile().IsBikeUnlocked(bike.bikeId));
    EXPECT_FALSE(Profile().IsBikeObtained(bike.bikeId));
    EXPECT_EQ(Profile().GetLastBikeId(), bike.bikeId);
    EXPECT_EQ(Session().lastUnlockedBikeId, bike.bikeId);

    // Clears the remembered bike, so that a second unlocking by the extra blueprint would show.
    Session().ResetLastUnlockedBikeId();
    Profile().AddBlueprint({bike.bikeId, 1});
    EXPECT_EQ(Session().lastUnlockedBikeId, std::nullopt);
}

TEST_F(PlayerProfileTest, TheLevelFollowsThePrestigeUpToTheHighest) {
    const auto& params = Hosted<HeadlessGlobalParams>();
    const Recorder<PrestigeObtainedEvent> gains(Game::GetInstance());

    // One point below the threshold is still level 1; the next point reaches it and gives level 2.
    Profile().IncreasePrestige(params.GetTotalPrestigeForLevel(2) - 1);
    EXPECT_EQ(Profile().GetPlayerLevel(), 1);
    Profile().IncreasePrestige(1);
    EXPECT_EQ(Profile().GetPlayerLevel(), 2);
    // The gain is cut off at the highest prestige but still announced, so three calls give three
    // events.
    Profile().IncreasePrestige(kMost);
    EXPECT_EQ(Profile().GetPlayerLevel(), params.GetMaxDeclaredPrestigeLevel());
    EXPECT_EQ(Profile().GetPrestige(), params.GetHighestPrestige());
    EXPECT_EQ(gains.events.size(), 3u);
}

TEST_F(PlayerProfileTest, AnOrderIsSettledExactlyOnceAndTakesAllOrNothing) {
    HeadlessProfile& profile = HostedProfile();
    const Recorder<SoftCurrencyOrderProcessedEvent> orders(Game::GetInstance());
    profile.AddSoftCurrency(100);
    const int balance = profile.GetSoftCurrency();

    profile.OrderSoftCurrency(balance + 1);
    EXPECT_FALSE(profile.SettleOrder(true));
    profile.OrderSoftCurrency(10);
    EXPECT_FALSE(profile.SettleOrder(false));
    // The order of 20 is still open when the order of 30 replaces it, and it ends as failed.
    profile.OrderSoftCurrency(20);
    profile.OrderSoftCurrency(30);
    EXPECT_EQ(profile.GetPendingOrder(), 30);
    EXPECT_TRUE(profile.SettleOrder(true));
    EXPECT_FALSE(profile.SettleOrder(true));

    EXPECT_EQ(profile.GetSoftCurrency(), balance - 30);
    // The events are, in turn, the order above the balance, the declined one, the replaced one and
    // the one of 30. The last SettleOrder finds nothing pending and sends none.
    EXPECT_THAT(orders.events, ElementsAre(FieldsAre(false), FieldsAre(false), FieldsAre(false), FieldsAre(true)));
}

TEST_F(PlayerProfileTest, TheNickNameComesBeforeTheSocialOneAndThatBeforeTheGeneratedOne) {
    const Recorder<UserNameChangedEvent> changes(Game::GetInstance());
    EXPECT_THAT(Profile().GetDisplayName(), testing::StartsWith("Rider"));
    HostedProfile().SetSocialName("Ada");
    EXPECT_EQ(Profile().GetDisplayName(), "Ada");
    HostedProfile().SetNickName("Ace");
    HostedProfile().SetSocialName("Ada");
    EXPECT_EQ(Profile().GetDisplayName(), "Ace");
    // One event is for Ada and one for Ace; setting the same social name again behind the nickname
    // changes nothing that is shown.
    EXPECT_EQ(changes.events.size(), 2u);

    // The byte 0xff cannot occur in UTF-8. The name must still come through the save, so only its
    // readable beginning is compared.
    HostedProfile().SetNickName("not UTF-8: \xff");
    driver_->Restart();
    EXPECT_THAT(Profile().GetDisplayName(), testing::StartsWith("not UTF-8"));
}

}  // namespace
}  // namespace quartermile
