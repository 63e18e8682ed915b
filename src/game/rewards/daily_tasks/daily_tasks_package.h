#pragma once

namespace quartermile {

void LoadDailyTasksPackage();

}  // namespace quartermile
