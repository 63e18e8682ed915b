#pragma once

#include <string_view>

#include "host/engine/screen_layout.h"
#include "host/engine/sprite.h"
#include "host/services/reward.h"

/// What the daily-task screen and its collect popup share.
namespace quartermile {

/// The icon of a reward of soft or hard currency.
Sprite GetCurrencyIcon(const Reward& reward);

/// Shows currency in `currencyBox` ("Movie", and `amountText` in "number") or blueprints in `blueprintBox`, and
/// hides the other.
void ShowDailyTaskReward(const Reward& reward, Widget& currencyBox, std::string_view amountText, Widget& blueprintBox);

/// Logs every press inside the layout under `className`, which is a literal.
void LogPresses(ScreenLayout& layout, ListenerGroup& listeners, std::string_view className);

}  // namespace quartermile
