#pragma once

namespace quartermile {

/// The daily tasks that count races, boss wins, launches, shifts and extreme nitro in the career.
void LoadCareerDailyTasks();
/// The daily task of winning any race without nitro.
void LoadWinWithoutNitroDailyTask();
/// The daily tasks of winning any race by a narrow and by a wide margin.
void LoadMarginDailyTasks();

}  // namespace quartermile
