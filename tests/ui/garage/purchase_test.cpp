/*
 * Checks that a purchase in the garage charges and delivers once or does neither. When coins are
 * short, the order waits while cover_btn offers to make up the difference in gold, and then
 * resumes; several tests change something during that wait or follow it with another order.
 * Ownership and balance are read from the profile and the announcements from recorders on Game, so
 * what the player has, paid and was told can be compared.
 */
#include "host/engine/format.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/purchase_events.h"
#include "ui/garage/garage_test.h"

namespace quartermile {
namespace {

using GaragePurchaseTest = GarageTest;
using GaragePriceTest = GarageEditionTest;
IN_BOTH_EDITIONS(GaragePriceTest);

constexpr int kPlenty = 1'000'000;

// Lets one table mix bikes, helmets and trails without saying which kind an id belongs to.
bool Owns(const std::string& itemId) {
    return Profile().IsBikeObtained(itemId) || Profile().IsHelmetObtained(itemId) ||
           Profile().IsNitroEffectObtained(itemId);
}

/// Counts the announcements of all three kinds.
class Purchases {
public:
    std::size_t Count() const { return bikes_.events.size() + helmets_.events.size() + trails_.events.size(); }

private:
    // A recorder listens from its construction, so an instance counts only the purchases made
    // after it was created.
    Recorder<BikePurchasedEvent> bikes_{Game::GetInstance()};
    Recorder<HelmetPurchasedEvent> helmets_{Game::GetInstance()};
    Recorder<NitroEffectPurchasedEvent> trails_{Game::GetInstance()};
};

// The player accepts every offer to cover missing coins with gold.
TEST_P(GaragePriceTest, ThePlayerHasTheItemAndHasPaidOnceOrHasNeither) {
    const std::pair<std::string, std::string> items[]{
        {"bikes_btn", "errand"},   {"bikes_btn", "cinder"},       {"bikes_btn", "gloam"},
        {"helmets_btn", "hornet"}, {"trails_btn", "green_spark"},
    };
    for (const auto& [tab, item] : items) {
        // One coin short or exact, crossed with gold one short, exact or one over: six balances
        // for each item in the freemium edition. The other edition runs with exact gold alone,
        // which leaves two.
        for (const int softSpare : {-1, 0}) {
            for (const int hardSpare : {-1, 0, 1}) {
                if (!IsFreemium() && hardSpare != 0) continue;
                Start();
                const BuyCost cost = CostOf(item);
                const BuyCost balance{cost.soft + softSpare, cost.hard + hardSpare};
                // An item that costs no gold would need a balance of -1 to be one short, so that
                // combination is skipped.
                if (balance.soft < 0 || balance.hard < 0) continue;
                SCOPED_TRACE(Format("%s with %d and %d", item, balance.soft, balance.hard));
                SetBalance(balance);
                Unlock("gloam");
                const Purchases purchases;

                Enter();
                // The tab that is already open takes no tap.
                if (CanTap(tab)) Play("tap " + tab);
                Select(item);
                Buy();
                if (CanTap("cover_btn")) Play("tap cover_btn");
                while (State() != "Garage") Play("back");

                // One gold covers the one coin that is missing.
                const int soft = Profile().GetSoftCurrency();
                const int hard = Profile().GetHardCurrency();
                // One coin short with one gold to spare gives -1 + 1 = 0: the purchase goes
                // through and both balances end at 0. One coin short with exact gold gives -1 and
                // is refused.
                const bool affordable = softSpare + hardSpare >= 0;
                EXPECT_EQ(Owns(item), affordable);
                EXPECT_EQ(purchases.Count(), affordable ? 1U : 0U);
                EXPECT_EQ(ShowsPrice(), !affordable);
                if (affordable) {
                    EXPECT_EQ(soft, 0);
                    EXPECT_EQ(hard, softSpare + hardSpare);
                } else {
                    // The sum is compared because a refused purchase may already have turned a
                    // gold into the missing coin; this moves value between the two balances but
                    // loses none.
                    EXPECT_EQ(soft + hard, balance.soft + balance.hard);
                }
            }
        }
    }
}

TEST_F(GaragePurchaseTest, AResumedPurchaseThatLacksItsGoldReturnsTheCoins) {
    Start();
    Unlock("gloam");
    const BuyCost cost = CostOf("gloam");
    // Covering the missing coin takes one gold, after which the coins suffice and the gold is one
    // short.
    SetBalance({cost.soft - 1, cost.hard});
    Enter();
    Select("gloam");
    Play("tap buy_soft_btn; tap cover_btn");

    EXPECT_EQ(State(), "NotEnoughHardCurrency");
    EXPECT_FALSE(Owns("gloam"));
    // The full price is back: the coins the player had and the one that was bought with gold.
    EXPECT_EQ(Profile().GetSoftCurrency(), cost.soft);
}

TEST_F(GaragePurchaseTest, AnOrderForSomethingElseResumesNoEarlierPurchase) {
    // Refused for its coins, refused for its gold, and bought.
    for (const std::string helmet : {"hornet", "gilded", "chequer"}) {
        SCOPED_TRACE(helmet);
        Start();
        SetBalance({0, 1});
        // Leaves room in the tank so that a refuel can be ordered later; accepting its offer must
        // resume the refuel and not the helmet.
        Profile().RemoveFuelPoints(Session().playerBikeId, 1);
        Enter();
        Play("tap helmets_btn");
        Select(helmet);
        Buy();
        if (State() != "Garage") Play("back");
        Select("midnight");

        // Created after the helmet step, so that a helmet bought there is not counted.
        const Purchases purchases;
        Play("tap tearing_btn; tap start_refuel_btn; tap cover_btn");
        EXPECT_TRUE(GasolineManager::GetInstance().IsRefueling(Session().playerBikeId));
        EXPECT_EQ(purchases.Count(), 0U);
    }
}

TEST_F(GaragePurchaseTest, AnItemThatArrivesWhileItsOrderWaitsIsNotPaidFor) {
    Start();
    SetBalance({0, kPlenty});
    Enter();
    Play("tap helmets_btn");
    Select("hornet");
    Buy();
    // The helmet comes from elsewhere while its order waits for the gold.
    Profile().AddHelmet("hornet");
    Play("tap cover_btn");
    EXPECT_EQ(State(), "Garage");
    // The exchange itself still took place, from no coins to the full price, but the helmet's
    // price was not taken from it.
    EXPECT_EQ(Profile().GetSoftCurrency(), CostOf("hornet").soft);
}

TEST_P(GaragePriceTest, WhatIsBoughtIsEquippedSortedForwardAndKept) {
    Start();
    SetBalance({kPlenty, kPlenty});
    Enter();
    // Bikes come last because the check after the loop reads the panel of the bikes tab.
    const std::pair<std::string, std::string> items[]{
        {"helmets_btn", "gilded"}, {"trails_btn", "gold_dust"}, {"bikes_btn", "cinder"}};
    for (const auto& [tab, item] : items) {
        Play("tap " + tab);
        Select(item);
        Buy();
        // The first place stays with another item, and the new one moves up right behind it.
        EXPECT_EQ(Listed()[1], item);
        // The id of a tile changes with ownership, so it is looked up again after the purchase.
        EXPECT_TRUE(Tile(item).starts_with("purchased"));
        EXPECT_TRUE(Get<ButtonBox>(Tile(item))->IsReadonly());
        EXPECT_TRUE(CanTap("race_btn"));
    }
    EXPECT_EQ(Text("current_bike_name"), Text("bike_char/bike_name"));

    Play("restart");
    EXPECT_EQ(Session().playerBikeId, "cinder");
    EXPECT_EQ(Session().selectedHelmetId, "gilded");
    EXPECT_EQ(Session().playerNitroEffectId, "gold_dust");
    EXPECT_TRUE(GasolineManager::GetInstance().IsTankFull("cinder"));
}

TEST_P(GaragePriceTest, ABikeThatTheFilterHidesIsBoughtOnce) {
    Start();
    SetBalance(CostOf("cinder"));
    Enter();
    Select("cinder");
    // Cinder is in class C, so its tile disappears here while the bike stays selected and can
    // still be bought. The balance is exactly one price.
    Filter("a");
    Buy();
    EXPECT_EQ(Session().playerBikeId, "cinder");
    EXPECT_FALSE(ShowsPrice());
    EXPECT_TRUE(CanTap("race_btn"));

    Filter("c");
    EXPECT_TRUE(Tile("cinder").starts_with("purchased"));
}

TEST_F(GaragePurchaseTest, ATabThatSelectsNothingOffersNothing) {
    Start();
    Enter();
    Filter("c");
    Select("cinder");
    for (const std::string helmet : {"hornet", "laurel"}) {
        Play("tap helmets_btn");
        Select(helmet);
        // Cinder is not owned, so leaving the tab dropped it, and on return no listed tile is
        // selected. The helmet's price or lock must not stay on screen in its place.
        Play("tap bikes_btn");
        EXPECT_FALSE(ShowsPrice() || IsShown("test_ride_btn"));
        EXPECT_FALSE(IsShown("redirect_btn") || IsShown("helmet_trail_lock"));
    }
    EXPECT_TRUE(CanTap(Tile("cinder")));
}

TEST_F(GaragePurchaseTest, APriceButtonThatIsShownAgainSellsNothingOwnedOrLocked) {
    Start();
    SetBalance({kPlenty, kPlenty});
    Enter();
    for (const std::string bike : {"burr", "pipit"}) {
        Select(bike);
        // Shows the button by force so that Buy can tap it; the refusal then has to come from the
        // purchase itself and not from a hidden button.
        Get("buy_soft_btn")->SetVisible(true);
        Buy();
    }
    EXPECT_EQ(Profile().GetSoftCurrency(), kPlenty);
}

}  // namespace
}  // namespace quartermile
