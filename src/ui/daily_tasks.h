#pragma once

namespace quartermile {

void LoadDailyTasks();

}  // namespace quartermile
