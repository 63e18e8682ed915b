/*
 * Registers the daily tasks that progress outside the races: coins gained, boxes opened, bikes
 * upgraded or refueled, and other daily tasks completed. Each kind pairs a counting function,
 * which receives the task and one event, with a feasibility test and the texts of its row. The
 * counting functions keep no state of their own; progress lives in the task, and what is left to
 * upgrade is read from the profile when it is asked for.
 */
#include "game/rewards/daily_tasks/economy_kinds.h"

#include <optional>

#include "game/rewards/daily_tasks/counting_daily_task.h"
#include "host/services/chest_generator.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/purchase_events.h"

namespace quartermile {
namespace {

using upgrades::Subsystem;

// Progress is the amount and not the number of changes: a gain of 250 soft currency advances the
// task by 250, while spending 100 leaves it as it was.
void CountCoins(DailyTask& task, std::string_view name, const CurrencyAmountChangedEvent& change) {
    if (change.type == Reward::Type::SoftCurrency && change.amountDelta > 0) task.ExecuteNTimes(change.amountDelta);
    WriteLog("%s:OnCurrencyAmountChanged(type=%d, amountDelta=%d)", name, change.type, change.amountDelta);
}

void CountBox(DailyTask& task, std::string_view name, const ChestOpenedEvent&) {
    task.ExecuteOnce();
    WriteLog("%s:OnChestOpened()", name);
}

void CountRefuel(DailyTask& task, std::string_view name, const BikeRefuelStartedEvent& refuel) {
    task.ExecuteOnce();
    WriteLog("%s:OnRefuelStarted(bike=%s)", name, refuel.bike);
}

// Updates also arrive for tasks that are not completed yet; those are logged but not counted.
void CountCompletion(DailyTask& task, std::string_view name, const DailyTaskUpdatedEvent& update) {
    if (update.completed) task.ExecuteOnce();
    WriteLog("%s:OnTaskCompleted(%s, %s)", name, update.id, FlagText(update.completed));
}

/// Over all owned bikes; of every subsystem unless one is given.
int UpgradesLeft(std::optional<Subsystem> only) {
    int left = 0;
    for (const upgrades::Levels& levels : Profile().GetBikesUpgrades()) {
        for (const Subsystem subsystem : upgrades::kSubsystems) {
            // Level6 is taken as the top level. A bike with one subsystem at Level4 and the others
            // at Level6 adds 2, and a bike at the top throughout adds 0.
            if (!only || only == subsystem) left += ToInt(upgrades::Level::Level6) - ToInt(levels[subsystem]);
        }
    }
    return left;
}

DailyTaskFactory::Record UpgradeKind(std::string id, std::string_view className, std::optional<Subsystem> only,
                                     std::string actionText) {
    // `only` is captured by value because both lambdas outlive this call inside the record.
    // Without a subsystem every upgrade counts.
    const auto count = [only](DailyTask& task, std::string_view name, const SubsystemUpgradedEvent& upgrade) {
        if (!only || only == upgrade.subsystem) task.ExecuteOnce();
        WriteLog("%s:OnUpgrade(subsystem=%d, newLevel=%d)", name, upgrade.subsystem, upgrade.newLevel);
    };
    return {std::move(id),
            Counting<SubsystemUpgradedEvent>(className, count),
            [only](int needed) { return UpgradesLeft(only) >= needed; },
            {"UPGRADE", std::move(actionText), Sprites().GetGarageIcon(), "to_GS_Upgrade"}};
}

}  // namespace

void LoadEconomyDailyTasks() {
    // The factory has to be loaded before anything registers in it.
    Require(LoadDailyTaskFactory);
    const DailyTaskFactory::Record kinds[]{
        {"GainCoins", Counting<CurrencyAmountChangedEvent>("GainCoinsDailyTask", CountCoins), AlwaysFeasible,
         InCareer("GAINED")},
        {"OpenBoxes", Counting<ChestOpenedEvent>("OpenBoxesDailyTask", CountBox), AlwaysFeasible, InCareer("OPENED")},
        UpgradeKind("PerformUpgrade", "PerformUpgradeDailyTask", std::nullopt, "PERFORMED"),
        {"RefuelBike", Counting<BikeRefuelStartedEvent>("RefuelBikeDailyTask", CountRefuel), AlwaysFeasible,
         DailyTaskUIInfo{"GARAGE", "TIMES REFUELED", Sprites().GetGarageIcon(), "to_GS_GarageOwn"}},
    };
    // The id is also what a saved task is found by, so renaming one makes older savings of that
    // kind come back as null.
    for (const auto& kind : kinds) DailyTaskFactory::GetInstance().Register(kind);
}

void LoadComboDailyTask() {
    Require(LoadDailyTaskFactory);
    // Progress comes from the updates of other tasks, and the row is given neither button texts
    // nor an icon.
    DailyTaskFactory::GetInstance().Register(
        {"Combo", Counting<DailyTaskUpdatedEvent>("ComboDailyTask", CountCompletion), AlwaysFeasible, {}});
}

void LoadSubsystemUpgradeDailyTasks() {
    Require(LoadDailyTaskFactory);
    const DailyTaskFactory::Record kinds[]{
        UpgradeKind("UpgradeBody", "UpgradeBodyDailyTask", Subsystem::Body, "UPGRADED"),
        UpgradeKind("UpgradeEngine", "UpgradeEngineDailyTask", Subsystem::Engine, "UPGRADED"),
        UpgradeKind("UpgradeGearbox", "UpgradeGearboxDailyTask", Subsystem::Gearbox, "UPGRADED"),
        UpgradeKind("UpgradeIntake", "UpgradeIntakeDailyTask", Subsystem::Intake, "UPGRADED"),
        UpgradeKind("UpgradeNitro", "UpgradeNitroDailyTask", Subsystem::Nitro, "UPGRAED"),
        UpgradeKind("UpgradeWheels", "UpgradeWheelsDailyTask", Subsystem::Wheels, "UPGRADED"),
    };
    for (const auto& kind : kinds) DailyTaskFactory::GetInstance().Register(kind);
}

}  // namespace quartermile
