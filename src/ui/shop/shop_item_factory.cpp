/*
 * Builds store tiles of two kinds, gold packs and boxes of cards, by cloning template widgets
 * found on the shop screen. A create method clones and numbers the widget, wraps it in the tile
 * class and calls Init, which fills in picture, texts and price. Once subscribed, a tile handles
 * its own purchase: gold goes straight to the profile, while a box is charged, granted and then
 * announced to the session, the game logic and the game's listeners.
 */
#include "ui/shop/shop_item_factory.h"

#include <string>
#include <utility>
#include <vector>

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/build_constants.h"
#include "host/services/chest_generator.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/rewarder.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

class GoldShopItemTemplate final : public ShopItemTemplate {
public:
    // The base constructor has set `widget` before the member initializers below search it for
    // parts, and this body runs after them. The members therefore depend on `widget` living in the
    // base class.
    explicit GoldShopItemTemplate(WidgetPtr root) : ShopItemTemplate(std::move(root)) {
        widget->Require("free_coins_info")->SetVisible(false);
    }

    void Init(const StoreItemInfo& itemInfo) override {
        // First, because GetPrice reads the item that this call stores.
        ShopItemTemplate::Init(itemInfo);
        quantity_->SetText(Localizer::GetInstance().FormatCurrency(GetPrice().amount));
        ShowOnlyPrice(GetPrice().priceString);
    }

private:
    const StorePrice& GetPrice() const { return itemInfo_.GetPrice(Online::PriceType::RealMoney); }

    void AdjustItemImage() override { picture_->SetSprite(itemInfo_.iconSprite); }

    /// There is no payment step: a game that charges real money has to put one before this.
    void Buy() override {
        // Grants the same amount that Init wrote into the quantity label.
        Profile().AddHardCurrency(GetPrice().amount);
        TopBar::GetInstance().UpdateCurrency();
    }

    const std::shared_ptr<Picture> picture_ = widget->Require<Picture>("hard_pic");
    const std::shared_ptr<TextLabel> quantity_ =
        RequirePart<TextLabel>("hard_quantity", "Gold quantity label not found!");
};

// The order of this table is the order of the rarities in the sentence, and a rarity without an
// entry is left out of it.
constexpr std::pair<Card::Rarity, std::string_view> kGuaranteedLines[]{
    {Card::Rarity::Special, "STR_SPECIAL_GUARANTEED_LINE"},
    {Card::Rarity::Extreme, "STR_EXTREME_GUARANTEED_LINE"},
    {Card::Rarity::BikeSpecific, "STR_LEGENDARY_GUARANTEED_LINE"},
};

/// "At least 40 cards (guaranteed: 9 special, 2 extreme and 1 legendary)"
std::string DescribeContents(std::string_view cardsRule) {
    const ChestGenerator& generator = ChestGenerator::GetInstance();
    std::string summary = Format(Localize("STR_GUARANTEED_SUMMARY"), generator.GetTotalCardsCount(cardsRule));

    std::vector<std::string> lines;
    for (const auto& [rarity, key] : kGuaranteedLines) {
        const int count = generator.GetGuaranteedCardsCount(cardsRule, rarity);
        // A rarity with no guaranteed cards gets no line, so the sentence never says "0 extreme".
        if (count != 0) lines.push_back(Format(Localize(key), count));
    }
    if (lines.empty()) return summary;

    if (lines.size() > 1) {
        // Folds the last two lines into one, so that the join below puts its separator between the
        // others only. From "9 special", "2 extreme" and "1 legendary" it makes "9 special" and "2
        // extreme and 1 legendary". The text is moved out before pop_back destroys its element.
        const std::string last = std::move(lines.back());
        lines.pop_back();
        lines.back() += Localize("STR_GUARANTEED_JOINER_2") + last;
    }
    return summary + Localize("STR_GUARANTEED") + StringJoin(lines, Localize("STR_GUARANTEED_JOINER_1")) +
           Localize("STR_GUARANTEED_JOINER_3");
}

// Sold for gold in the freemium edition and for tokens otherwise. The currency is fixed when the
// tile is made, and the price label, the charge and the popup for a short balance all follow it.
class BoxShopItemTemplate final : public ShopItemTemplate {
public:
    explicit BoxShopItemTemplate(WidgetPtr root) : ShopItemTemplate(std::move(root)) {}

    void Init(const StoreItemInfo& itemInfo) override {
        ShopItemTemplate::Init(itemInfo);
        name_->SetText(Localize(itemInfo.localizationName));
        ShowOnlyPrice(Localizer::GetInstance().FormatCurrency(GetPrice()));
        InitGuaranteedCardsLabel();
    }

private:
    int GetPrice() const { return itemInfo_.GetPrice(priceType_).price; }
    const ShopChestInfo& GetBoxInfo() const { return Store::GetInstance().GetShopChestByIngameId(itemInfo_.ingameId); }

    void AdjustItemImage() override { picture_->SetSprite(itemInfo_.iconSprite); }
    void InitGuaranteedCardsLabel() const { description_->SetText(DescribeContents(GetBoxInfo().cardsRule)); }

    /// A short balance places no order, so nothing resumes after the popup.
    void Buy() override {
        const int price = GetPrice();
        const bool forGold = priceType_ == Online::PriceType::Gold;
        // The call that takes the price also tells whether the balance covered it, so no separate
        // check comes before it.
        if (!(forGold ? Profile().RemoveHardCurrency(price) : Profile().RemoveSoftCurrency(price))) {
            GameLogic::EmitTrigger(forGold ? "to_notEnoughHC_popup" : "to_notEnoughSC_popup");
            return;
        }

        const ShopChestInfo& box = GetBoxInfo();
        if (!GrantBox(box.cardsRule)) AssertionFailed("the box's rule makes no chest");
        // Stored before the trigger, so the box's type is already in the session when the game
        // moves on to opening the chest.
        Session().chestType = box.type;
        GameLogic::EmitTrigger("to_GS_OpenChest");
        TopBar::GetInstance().UpdateCurrency();

        ChestPurchasedEvent purchase;
        purchase.chest.cardsRule = box.cardsRule;
        // The event carries a price for token purchases only; for gold the field stays as the
        // event was created.
        if (!forGold) purchase.price = price;
        Game::GetInstance().Dispatch(purchase);
    }

    const std::shared_ptr<Picture> picture_ = widget->Require<Picture>("box_pic");
    const std::shared_ptr<TextLabel> name_ = RequirePart<TextLabel>("box_name", "Box name label not found!");
    const std::shared_ptr<TextLabel> description_ = widget->Require<TextLabel>("box_desc");
    const Online::PriceType priceType_ =
        Build().VERSION_IS_FREEMIUM ? Online::PriceType::Gold : Online::PriceType::Tokens;
};

template <class Tile>
ShopItemPtr MakeTile(WidgetPtr root, const StoreItemInfo& itemInfo) {
    ShopItemPtr tile = std::make_unique<Tile>(std::move(root));
    // Init cannot move into the base constructor: it calls AdjustItemImage, which is pure virtual
    // there, and the overrides use members that exist only once the whole tile is built.
    tile->Init(itemInfo);
    return tile;
}

}  // namespace

ShopItemFactory::ShopItemFactory(const ScreenLayout& shop) {
    // Find may come back with null. That is stored as it is and fails in CloneTemplate, when a
    // tile of that kind is first asked for.
    templates_[TemplateId::Box] = shop.GetRoot()->Find("box_template");
    if (Build().VERSION_IS_FREEMIUM) templates_[TemplateId::Gold] = shop.GetRoot()->Find("hard_template");
}

ShopItemPtr ShopItemFactory::CreateGoldItem(const StoreItemInfo& itemInfo) {
    return MakeTile<GoldShopItemTemplate>(CloneTemplate(TemplateId::Gold), itemInfo);
}

ShopItemPtr ShopItemFactory::CreateBoxItem(const StoreItemInfo& itemInfo) {
    return MakeTile<BoxShopItemTemplate>(CloneTemplate(TemplateId::Box), itemInfo);
}

WidgetPtr ShopItemFactory::CloneTemplate(TemplateId templateId) {
    // For a kind that was never stored, such as gold outside the freemium edition, operator[] adds
    // a null entry, and the assertion below stops there.
    const WidgetPtr& tileTemplate = templates_[templateId];
    Assert(tileTemplate != nullptr, "Template of given type not found!");
    WidgetPtr tile = tileTemplate->Clone();
    // Both kinds draw on one counter: a gold tile, a box and another gold tile become shop_item_1,
    // shop_item_2 and shop_item_3.
    tile->SetId(Format("shop_item_%d", nextTileNumber_++));
    return tile;
}

}  // namespace quartermile
