/*
 * Loads the shop's catalogue once, at construction, and serves it unchanged from then on. Sold
 * boxes and the tutorial box both go through AddBox, which also files their drop rule and chest
 * type for lookup by id. It asks HeadlessChestGenerator about each rule, so that service must
 * exist before the store is built.
 */
#include "headless/economy/headless_store.h"

#include "headless/content/content_folder.h"
#include "headless/content/data_reader.h"
#include "headless/content/item_json.h"
#include "headless/data/headless_chest_generator.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

using enum Online::PriceType;

// The icon follows from the id: "box_a" gets the path "shop/box_a".
StoreItemInfo ReadItem(const DataReader& data) {
    StoreItemInfo item;
    item.ingameId = data["id"].String();
    item.iconSprite.path = "shop/" + item.ingameId;
    return item;
}

StoreItemInfo ReadGoldPack(const DataReader& data) {
    StoreItemInfo pack = ReadItem(data);
    pack.prices[RealMoney].amount = data["amount"].Int(1);
    pack.prices[RealMoney].priceString = data["price"].String();
    return pack;
}

}  // namespace

HeadlessStore::HeadlessStore(const ContentFolder& content) {
    const DataReader store = content.Read("data/store.json");
    for (const DataReader& pack : store["goldPacks"].Items()) goldPacks_.push_back(ReadGoldPack(pack));
    for (const DataReader& box : store["boxes"].Items()) {
        boxes_.push_back(AddBox(box, box["soft"].Int(1), box["hard"].Int(1)));
    }
    // The tutorial box is given zero prices below, so a price in its data would have no effect;
    // limiting the keys makes such an entry an error.
    store["tutorialBox"].AllowOnly({"id", "name", "rule"});
    tutorialBox_ = AddBox(store["tutorialBox"], 0, 0);
}

const ShopChestInfo& HeadlessStore::GetShopChestByIngameId(std::string_view ingameId) const {
    const auto found = chests_.find(ingameId);
    // An unknown id is a failed assertion, not an empty result.
    if (found == chests_.end()) AssertionFailed(Format("the store has no box \"%s\"", ingameId));
    return found->second;
}

StoreItemInfo HeadlessStore::AddBox(const DataReader& data, int softPrice, int hardPrice) {
    StoreItemInfo box = ReadItem(data);
    box.prices[Tokens].price = softPrice;
    box.prices[Gold].price = hardPrice;
    box.localizationName = ReadTextKey(data["name"]);

    const auto& generator = Hosted<HeadlessChestGenerator>();
    const CardsDropRule rule = ReadCardsDropRule(data["rule"]);
    // A purchase credits only the cards, so the player would pay for blueprints and never get them.
    if (generator.HoldsBlueprints(rule)) data["rule"].Fail("a box cannot hold blueprints");
    // An existing entry is left alone by emplace, which then reports false. The ids of sold boxes
    // and the tutorial box thus share one namespace.
    if (!chests_.emplace(box.ingameId, ShopChestInfo{rule, generator.GetType(rule)}).second) {
        data["id"].Fail("another box has this id");
    }
    return box;
}

}  // namespace quartermile
