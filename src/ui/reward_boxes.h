#pragma once

#include "host/engine/widget_needs.h"
#include "host/engine/widgets/widget.h"
#include "host/services/reward.h"

namespace quartermile {

/// Fills "quantity" and "currency_icon" with a reward of soft or hard currency.
void FillCurrencyBox(const Widget& box, const Reward& reward);

/// Fills "bike_name" and "bike_logo".
void FillBikeNameAndLogo(const Widget& box, const BikeId& bikeId);

/// Fills "bike_pic", "bike_logo" and "bike_name" with the blueprint's bike.
void FillBlueprintBox(const Widget& box, const Blueprint& blueprint);

/// Hides the rarity boxes "card_normal", "card_special", "card_extreme" and "card_legendary".
void HideCardBoxes(const Widget& container);

/// Shows only the box of the card's rarity, puts the subsystem's sprite on its "pic", and answers with it.
WidgetPtr ShowCardBox(const Widget& container, const UpgradeCard& card);

/// Shows the prize of a star: soft currency in "currency_reward", cards or blueprints in "card_reward", any other
/// type in neither. Answers with the rarity box of an upgrade card, and with null for the other types.
WidgetPtr FillStarRewardBox(const Widget& container, const Reward& reward);

// What each of the above binds, from the box or the container that it is given.

WidgetNeeds CurrencyBoxNeeds();
WidgetNeeds BikeNameAndLogoNeeds();
WidgetNeeds BlueprintBoxNeeds();
WidgetNeeds CardBoxesNeeds();
WidgetNeeds StarRewardBoxNeeds();

}  // namespace quartermile
