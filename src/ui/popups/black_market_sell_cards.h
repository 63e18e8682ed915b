#pragma once

namespace quartermile {

void LoadBlackMarketSellCards();

}  // namespace quartermile
