#pragma once

namespace quartermile {

void LoadBlackMarketRefresh();

}  // namespace quartermile
