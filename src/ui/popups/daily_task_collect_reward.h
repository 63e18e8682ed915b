#pragma once

namespace quartermile {

void LoadDailyTaskCollectReward();

}  // namespace quartermile
