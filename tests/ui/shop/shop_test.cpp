/*
 * Plays through purchases in the shop and checks the balance, the cards, the events and the page
 * that is open. In freemium the boxes cost hard currency and in premium soft currency, and the
 * fixture's helpers hide that difference. Tiles are addressed by paths built from the live layout,
 * so the shop must be open before a path is asked for. The last test replaces the content data and
 * restarts the game for each case to check how a box describes its contents.
 */
#include "ui/shop/shop.h"

#include "headless/states/state_machine.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/game.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using enum ShopCategoryId;

// Casts the layout of the current screen, so call it while the shop is that screen.
std::shared_ptr<ShopLayout> Shop() { return LayoutCast<ShopLayout>(Hosted<StateMachine>().GetScreenLayout()); }

// Asks the page for its child at that position, so an index follows the tiles as they stand now,
// including inserted ones.
std::string TilePath(ShopCategoryId category, int index) {
    return Shop()->categoryPages[category]->GetChild(index)->GetId();
}

class ShopTest : public EditionTest {
protected:
    static int Balance() { return IsFreemium() ? Profile().GetHardCurrency() : Profile().GetSoftCurrency(); }

    // Empties both currencies before adding, so the edition's other currency is at zero and cannot
    // pay for anything unnoticed.
    static void SetBalance(int amount) {
        Profile().RemoveHardCurrency(Profile().GetHardCurrency());
        Profile().RemoveSoftCurrency(Profile().GetSoftCurrency());
        IsFreemium() ? Profile().AddHardCurrency(amount) : Profile().AddSoftCurrency(amount);
    }

    static int PriceOf(const StoreItemInfo& box) {
        return box.GetPrice(IsFreemium() ? Online::PriceType::Gold : Online::PriceType::Tokens).price;
    }
};
IN_BOTH_EDITIONS(ShopTest);

TEST_P(ShopTest, ABoxTakesItsPriceAndCreditsItsCardsOnceAndItsOpeningLeadsBackToTheBoxes) {
    Start();
    const StoreItemInfo box = Store::GetInstance().GetBoxes()[1];
    const ShopChestInfo contents = Store::GetInstance().GetShopChestByIngameId(box.ingameId);
    const Recorder<ChestPurchasedEvent> purchases(Game::GetInstance());
    // The 7 on top must be left at the end: less would mean that the price was taken twice, more
    // that it was not taken in full.
    SetBalance(PriceOf(box) + 7);

    Play("tap shop_chests_btn");
    EXPECT_EQ(Text(TilePath(Boxes, 1) + "/new_price"), Localizer::GetInstance().FormatCurrency(PriceOf(box)));
    Play("tap " + TilePath(Boxes, 1) + "/buy_btn");
    EXPECT_EQ(State(), "ChestScene");
    EXPECT_EQ(Session().chestType, contents.type);
    ASSERT_EQ(purchases.events.size(), 1u);
    EXPECT_EQ(purchases.events[0].chest.cardsRule, contents.cardsRule);
    // The event carries a price in premium only; in freemium it is empty although hard currency
    // was spent.
    EXPECT_EQ(purchases.events[0].price, IsFreemium() ? std::nullopt : std::optional(PriceOf(box)));
    // A copy, because the session that holds the chest does not outlast the restart below.
    const std::vector<UpgradeCard> cards = Session().generatedChest->bikeUpgradeCards;
    EXPECT_TRUE(std::ranges::is_sorted(cards, {}, &UpgradeCard::rarityType));

    Play("wait 3; tap Sensor; until ChestPrizePopUp; wait 30; tap forward_btn");
    EXPECT_EQ(Shop()->currentCategory, Boxes);

    // Balance and cards are compared after a restart, so they come from the saved profile. Neither
    // the opening scene nor the reload may credit the cards again.
    Play("restart");
    EXPECT_EQ(Balance(), 7);
    EXPECT_THAT(Profile().GetBikeUpgradeCards(), testing::UnorderedElementsAreArray(cards));
}

TEST_P(ShopTest, ATileCanBeRepricedAndOnlyAFreemiumOneIsMarked) {
    Start();
    Play("tap shop_chests_btn");
    const ShopItemTemplate& tile = *Shop()->categoryItems[Boxes].front();
    const std::string path = TilePath(Boxes, 0);

    // The discount is cut to whole percent: 0.255 shows as -25%.
    tile.InitDiscountInfo(0.255f, "2h");
    tile.ShowBestOfferMark(true);
    EXPECT_EQ(IsShown(path + "/best_offer"), IsFreemium());
    if (IsFreemium()) {
        EXPECT_EQ(Get<TextLabel>(path + "/discount/discount_size")->GetShownText(), "-25%");
        EXPECT_EQ(Get<TextLabel>(path + "/discount/timer")->GetShownText(), "2h");
    }

    // With a currency code, the code follows the amount after a space.
    tile.UpdateCost(1.5f, std::nullopt, "EUR", "%.2f");
    EXPECT_EQ(Text(path + "/new_price"), "1.50 EUR");
    // With an empty code nothing is appended, and the sign comes from the format string. The
    // second number, 2.0, does not appear in the new price.
    tile.UpdateCost(1, 2.0f, "", "$%.2f");
    EXPECT_EQ(Text(path + "/new_price"), "$1.00");
}

TEST_P(ShopTest, ABoxThatIsTooDearTakesNothingAndPlacesNoOrder) {
    Start();
    const int price = PriceOf(Store::GetInstance().GetBoxes()[0]);
    const Recorder<SoftCurrencyOrderProcessedEvent> orders(Game::GetInstance());
    // One unit short is the tightest case: the check must refuse at price - 1, while the purchase
    // test above covers a balance that suffices.
    SetBalance(price - 1);

    Play("tap shop_chests_btn");
    Play("tap " + TilePath(Boxes, 0) + "/buy_btn");
    EXPECT_EQ(State(), IsFreemium() ? "NotEnoughHardCurrency" : "NotEnoughSoftCurrency");
    Play("tap close_btn");

    EXPECT_EQ(State(), "Shop");
    EXPECT_EQ(Balance(), price - 1);
    EXPECT_EQ(Profile().GetBikeUpgradeCardsCount(), 0);
    // A refusal must come before an order is placed, not undo one afterwards.
    EXPECT_THAT(orders.events, testing::IsEmpty());
}

TEST_P(ShopTest, ATileAddedForTheTutorialBoxIsFree) {
    Start();
    // With nothing in either currency, reaching the chest scene proves that no price was asked.
    SetBalance(0);
    Play("tap shop_chests_btn");
    const auto shop = Shop();
    // Builds a tile by hand: the category's creator makes it, and categoryItems keeps it alive.
    // The reference points into that container, so nothing may be added to it while tile is in
    // use.
    const ShopItemPtr& tile = shop->categoryItems[Boxes].emplace_back(
        shop->itemCreators[Boxes](*shop, Store::GetInstance().GetTutorialBox()));
    // Inserted at the front of the page, which makes it the tile that TilePath(Boxes, 0) finds
    // below.
    shop->categoryPages[Boxes]->AddChild(tile->widget, 0, InsertMode::Insert);
    tile->Subscribe();
    Get<ScrollBox>("shop_scroll")->SetManualScrollEnabled(false);

    Play("tap " + TilePath(Boxes, 0) + "/buy_btn");
    EXPECT_EQ(State(), "ChestScene");
    EXPECT_GT(Profile().GetBikeUpgradeCardsCount(), 0);
}

using ShopPagesTest = GameTest;

TEST_F(ShopPagesTest, ARequestedPageHoldsForOneVisit) {
    Start();
    // An empty name opens the shop by trigger alone, without asking for a category. Otherwise the
    // named button is tapped. The category is read before going back, while the shop is still on
    // screen.
    const auto pageOpenedBy = [&](std::string_view button) {
        if (button.empty()) {
            GameLogic::EmitTrigger("to_GS_ChestShop");
            // One frame lets the state machine act on the trigger.
            driver_->RunFrames(1);
        } else {
            Play(Format("tap %s", button));
        }
        const ShopCategoryId page = Shop()->currentCategory;
        Play("back");
        return page;
    };
    EXPECT_EQ(pageOpenedBy(""), Gold);
    EXPECT_EQ(pageOpenedBy("shop_chests_btn"), Boxes);
    // The request for the boxes served the visit before, so an opening without a request falls
    // back to gold.
    EXPECT_EQ(pageOpenedBy(""), Gold);
    EXPECT_EQ(pageOpenedBy("shop_currency_btn"), Gold);
}

TEST_F(ShopPagesTest, TabsAndTopBarButtonsTurnThePageWithoutReloading) {
    Start();
    Play("tap shop_currency_btn");
    // Holding the pointer keeps the first layout alive, so a reloaded one could not happen to get
    // the same address and pass the comparison below.
    const auto shop = Shop();
    EXPECT_FALSE(CanTap("hard_btn") || CanTap("shop_currency_btn"));

    Play("tap shop_chests_btn");
    EXPECT_EQ(Shop(), shop);
    EXPECT_TRUE(IsShown("shop_grid_2") && CanTap("hard_btn") && CanTap("shop_currency_btn"));
    EXPECT_FALSE(IsShown("shop_grid_1") || CanTap("boxes_btn") || CanTap("shop_chests_btn"));

    Play("tap bundles_btn");
    // The bundles page offers nothing to buy, and as it belongs to neither top bar button, both
    // can be tapped.
    EXPECT_FALSE(IsShown("buy_btn"));
    EXPECT_TRUE(CanTap("shop_chests_btn") && CanTap("shop_currency_btn"));

    Play("tap boxes_btn; back");
    EXPECT_TRUE(CanTap("shop_chests_btn"));
    EXPECT_EQ(TopBar::GetInstance().chestsButton->GetSwitchState(), ToggleState::Off);
}

TEST_F(ShopPagesTest, PremiumHasOnlyBoxesAndLeavesTheRequestAlone) {
    Start(Edition::Premium);
    // Leaves a request that premium has no page for. The shop must show the boxes and neither
    // follow the request nor consume it.
    SelectShopCategory(Gold);
    GameLogic::EmitTrigger("to_GS_ChestShop");
    driver_->RunFrames(1);

    EXPECT_TRUE(IsShown("shop_grid_2/shop_item_1"));
    EXPECT_EQ(Session().blackboard.GetIntValue(kShopCategoryKey), static_cast<int>(Gold));
    Play("back");
    EXPECT_FALSE(CanTap("shop_currency_btn"));
}

TEST_F(ShopPagesTest, AGoldPackCreditsOnceAPressHoweverOftenItsPageWasShown) {
    Start();
    const StorePrice pack = Store::GetInstance().GetGoldPacks()[0].GetPrice(Online::PriceType::RealMoney);
    // Exactly two packs for two presses. The script leaves the page and returns between them, so a
    // subscription added at each showing would credit the second press twice and make it three.
    const int expected = Profile().GetHardCurrency() + 2 * pack.amount;

    Play("tap shop_currency_btn; tap shop_item_1/buy_btn; tap boxes_btn; tap hard_btn; tap shop_item_1/buy_btn");
    EXPECT_EQ(Profile().GetHardCurrency(), expected);
    EXPECT_EQ(Text("hard_balance"), Localizer::GetInstance().FormatCurrency(expected));
    EXPECT_EQ(Text("shop_item_1/new_price"), pack.priceString);
}

TEST_F(ShopPagesTest, ABoxPromisesOnlyWhatIsCertain) {
    const TemporaryFolder content;
    content.CopyShippedContent();
    options_.contentDirectory = content.GetPath();
    // Drops the opening brace, so the shipped rules can be joined behind the tested one to form a
    // single JSON object.
    const std::string otherRules = content.Read("data/chests.json").substr(1);
    content.Write("data/store.json", R"({"goldPacks": [],
        "boxes": [{"id": "a", "name": "STR_OK", "rule": "tested", "hard": 1, "soft": 1}],
        "tutorialBox": {"id": "b", "name": "STR_OK", "rule": "tested"}})");

    // Each draw makes 2 stacks of at least `least` cards, so its certain yield is 2 * least. The
    // upper bound of 9 must never show in the text.
    const auto draw = [](std::string_view rarity, int least, int chance = 100) {
        return Format(R"({"rarity": "%s", "stacks": 2, "least": %d, "most": 9, "chance": %d})", rarity, least, chance);
    };
    // In the first case 2 * 3 common cards count, while the draw with a chance of 99 adds nothing.
    // Common cards enter the total but not the list in brackets. In the last case 6 + 4 + 2 makes
    // 12. The third case gives its draws in reverse, and the text still names special before
    // legendary.
    const std::pair<std::string, std::string> cases[] = {
        {draw("Common", 3) + "," + draw("Special", 1, 99), "At least 6 cards"},
        {draw("Extreme", 1), "At least 2 cards (guaranteed: 2 extreme)"},
        {draw("BikeSpecific", 1) + "," + draw("Special", 2),
         "At least 6 cards (guaranteed: 4 special and 2 legendary)"},
        {draw("Special", 3) + "," + draw("Extreme", 2) + "," + draw("BikeSpecific", 1),
         "At least 12 cards (guaranteed: 6 special, 4 extreme and 2 legendary)"},
    };
    for (const auto& [draws, description] : cases) {
        // The rules are rewritten before each Start(), so every case runs on a fresh game that
        // loads them.
        content.Write("data/chests.json", R"({"tested": {"draws": [)" + draws + "]}," + otherRules);
        Start();
        Play("tap shop_chests_btn");
        EXPECT_EQ(Text("box_desc"), description);
    }
}

}  // namespace
}  // namespace quartermile
