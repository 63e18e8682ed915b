/*
 * Fills the boxes that show a reward with its icon, amount, card or bike. FillStarRewardBox
 * chooses the box by reward type and passes the rest to the smaller fillers, which can also be
 * used alone. Nothing is remembered between calls: visibility lives in the widgets, so a filler
 * hides what an earlier reward may have left showing.
 */
#include "ui/career/reward_boxes.h"

#include <array>
#include <string>

#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "host/services/sprites_storage.h"
#include "ui/card.h"

namespace quartermile {
namespace {

/// In the order of `Card::Rarity`.
constexpr std::array kRarityBoxes{"card_normal", "card_special", "card_extreme", "card_legendary"};

}  // namespace

// Anything but hard currency gets the soft icon, so the type has to be checked before the call.
Sprite GetCurrencyIcon(const Reward& reward) {
    return reward.type == Reward::Type::HardCurrency ? Sprites().GetHardCurrencyIcon()
                                                     : Sprites().GetSoftCurrencyIcon();
}

void FillCurrencyBox(const Widget& box, const Reward& reward) {
    box.Require<TextLabel>("quantity")->SetText(Localizer::GetInstance().FormatCurrency(reward.currencyAmount));
    box.Require<Picture>("currency_icon")->SetSprite(GetCurrencyIcon(reward));
}

void FillBlueprintBox(const Widget& box, const Blueprint& blueprint) {
    box.Require<Picture>("bike_pic")->SetSprite(Sprites().GetBikeIcon(blueprint.bikeId));
    UI::ShowBikeNameAndLogo(box, blueprint.bikeId);
}

void HideCardBoxes(const Widget& container) {
    for (const char* id : kRarityBoxes) container.Require(id)->SetVisible(false);
}

// All four boxes are hidden first, so a container that is filled again shows one rarity. The enum
// value is the index: a rarityType of 2 shows "card_extreme".
WidgetPtr ShowCardBox(const Widget& container, const UpgradeCard& card) {
    HideCardBoxes(container);
    WidgetPtr box = container.Require(kRarityBoxes[static_cast<std::size_t>(card.rarityType)]);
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
    currencyBox->SetVisible(isCurrency);
    cardBox->SetVisible(isCard || isBlueprint);
    if (isCurrency) FillCurrencyBox(*currencyBox, reward);
    if (!cardBox->IsVisible()) return nullptr;

    // The blueprint box lies inside the card box and shares its "quantity" label, so one of the
    // two contents must be hidden whenever the other is shown.
    const WidgetPtr blueprintBox = cardBox->Require("blueprint");
    blueprintBox->SetVisible(isBlueprint);
    cardBox->Require<TextLabel>("quantity")
        ->SetText(std::to_string(isCard ? reward.card.count : reward.blueprint.count));
    if (isCard) return ShowCardBox(*cardBox, reward.card);

    HideCardBoxes(*cardBox);
    FillBlueprintBox(*blueprintBox, reward.blueprint);
    return nullptr;
}

}  // namespace quartermile
