#pragma once

namespace quartermile {

void LoadDailyRewards();

}  // namespace quartermile
