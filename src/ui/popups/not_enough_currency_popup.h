#pragma once

namespace quartermile {

/// Orders the whole `cost` and asks for the popup. A `SoftCurrencyOrderProcessedEvent` tells the caller how it went:
/// after a success the cost is paid, and the purchase is to be completed without paying again.
void ThrowNotEnoughSoftCurrencyPopUp(int cost);

void ThrowNotEnoughHardCurrencyPopUp();

}  // namespace quartermile
