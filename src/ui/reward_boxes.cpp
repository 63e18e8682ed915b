/*
 * Puts rewards into the widgets of a layout, finding each child by its id. The larger fillers are
 * built from the smaller ones: a star's prize goes to the currency box, the blueprint box or one
 * of the rarity boxes. Visibility is set for the unused boxes too, so a container can be filled
 * again with another kind of reward. Each of the needs functions lists the ids that its filler
 * looks up, so an id changed in one must be changed in the other.
 */
#include "ui/reward_boxes.h"

#include <string>

#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "host/services/game_data.h"
#include "host/services/sprites_storage.h"
#include "ui/card_info.h"
#include "ui/reward_sprites.h"

namespace quartermile {

void FillCurrencyBox(const Widget& box, const Reward& reward) {
    box.Require<TextLabel>("quantity")->SetText(Localizer::GetInstance().FormatCurrency(reward.currencyAmount));
    box.Require<Picture>("currency_icon")->SetSprite(RewardSpriteHelper::GetSprite(reward));
}

void FillBikeNameAndLogo(const Widget& box, const BikeId& bikeId) {
    box.Require<TextLabel>("bike_name")->SetText(GameData::GetInstance().GetBikeDisplayForBikeId(bikeId).fullName);
    box.Require<Picture>("bike_logo")->SetSprite(Sprites().GetBikeLogo(bikeId));
}

void FillBlueprintBox(const Widget& box, const Blueprint& blueprint) {
    box.Require<Picture>("bike_pic")->SetSprite(Sprites().GetBikeIcon(blueprint.bikeId));
    FillBikeNameAndLogo(box, blueprint.bikeId);
}

void HideCardBoxes(const Widget& container) {
    for (const Card::Rarity rarity : Card::kRarities)
        container.Require(CardInfo::RarityPrefabName(rarity))->SetVisible(false);
}

WidgetPtr ShowCardBox(const Widget& container, const UpgradeCard& card) {
    // The container may still show the rarity of an earlier card, so all the boxes are hidden
    // before one is shown.
    HideCardBoxes(container);
    WidgetPtr box = container.Require(CardInfo::RarityPrefabName(card.rarityType));
    box->SetVisible(true);
    box->Require<Picture>("pic")->SetSprite(Sprites().GetSubsystemSprite(card.subsystemType));
    return box;
}

WidgetPtr FillStarRewardBox(const Widget& container, const Reward& reward) {
    const bool isCurrency = reward.type == Reward::Type::SoftCurrency;
    const bool isCard = reward.type == Reward::Type::UpgradeCard;
    const bool isBlueprint = reward.type == Reward::Type::Blueprint;

    const WidgetPtr currencyBox = container.Require("currency_reward");
    const WidgetPtr cardBox = container.Require("card_reward");
    // Both boxes are set on each call, whatever the type, so that nothing of an earlier prize
    // stays on screen.
    currencyBox->SetVisible(isCurrency);
    cardBox->SetVisible(isCard || isBlueprint);
    if (isCurrency) FillCurrencyBox(*currencyBox, reward);
    // Past this point the reward is a card or a blueprint, which is why the count below has only
    // two cases to choose from.
    if (!cardBox->IsVisible()) return nullptr;

    const WidgetPtr blueprintBox = cardBox->Require("blueprint");
    blueprintBox->SetVisible(isBlueprint);
    // Cards and blueprints share this label: three blueprints write "3" here, and so do three
    // cards.
    cardBox->Require<TextLabel>("quantity")
        ->SetText(std::to_string(isCard ? reward.card.count : reward.blueprint.count));
    if (isCard) return ShowCardBox(*cardBox, reward.card);

    // The rarity boxes are siblings of the blueprint box, so one left from an earlier card would
    // show beside the blueprint.
    HideCardBoxes(*cardBox);
    FillBlueprintBox(*blueprintBox, reward.blueprint);
    return nullptr;
}

WidgetNeeds CurrencyBoxNeeds() { return {Need<TextLabel>("quantity"), Need<Picture>("currency_icon")}; }

WidgetNeeds BikeNameAndLogoNeeds() { return {Need<TextLabel>("bike_name"), Need<Picture>("bike_logo")}; }

WidgetNeeds BlueprintBoxNeeds() { return Joined({{Need<Picture>("bike_pic")}, BikeNameAndLogoNeeds()}); }

// Lists the boxes of all rarities although only one is shown at a time, because hiding them looks
// up each one. A rarity adds two entries, the box itself and its picture, such as "card_normal"
// and "card_normal/pic".
WidgetNeeds CardBoxesNeeds() {
    WidgetNeeds needs;
    for (const Card::Rarity rarity : Card::kRarities) {
        const std::string box(CardInfo::RarityPrefabName(rarity));
        needs.push_back(Need(box));
        needs.push_back(Need<Picture>(box + "/pic"));
    }
    return needs;
}

// The nesting follows the layout: the blueprint box lies inside "card_reward", next to the shared
// quantity and the rarity boxes.
WidgetNeeds StarRewardBoxNeeds() {
    return Joined({Within("currency_reward", CurrencyBoxNeeds()), Within("card_reward/blueprint", BlueprintBoxNeeds()),
                   Within("card_reward", Joined({{Need<TextLabel>("quantity")}, CardBoxesNeeds()}))});
}

}  // namespace quartermile
