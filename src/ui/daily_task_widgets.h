#pragma once

#include <string_view>

#include "host/engine/widgets.h"
#include "host/services/reward.h"

/// What the daily-task screen and its collect popup share.
namespace quartermile {

/// Shows currency in `currencyBox` ("Movie", and `amountText` in "number") or blueprints in `blueprintBox`, and
/// hides the other.
void ShowDailyTaskReward(const Reward& reward, Widget& currencyBox, std::string_view amountText, Widget& blueprintBox);

}  // namespace quartermile
