#pragma once

namespace quartermile {

/// The daily tasks that count coins, boxes, upgrades and refuels.
void LoadEconomyDailyTasks();
/// The daily task that counts the completed ones.
void LoadComboDailyTask();
/// Six daily tasks that each count the upgrades of one subsystem. No edition loads them.
void LoadSubsystemUpgradeDailyTasks();

}  // namespace quartermile
