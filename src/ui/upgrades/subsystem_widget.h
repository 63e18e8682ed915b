#pragma once

#include <memory>

#include "ui/upgrades/subsystem_widget_state.h"

namespace quartermile::UI {

class UpgradesLayout;

enum class SubsystemWidgetStateId { Undefined, Default, FullyUpgraded };

/// One row of the upgrades screen.
class SubsystemWidget {
public:
    SubsystemWidget(UpgradesLayout& screen, WidgetPtr row, upgrades::Subsystem subsystem, upgrades::Level currentLevel);

    /// Shows, refreshes and subscribes that state alone; `Undefined` leaves none.
    void SetState(SubsystemWidgetStateId stateId);
    /// Sets the state that fits `level`, then refreshes the screen.
    void UpdateState();
    void ShowRecommendedLabel(bool show) const { defaultState.recommendedLabel->SetVisible(show); }
    /// Refreshes `ratingIncrease`, and what the row shows of its next level.
    void UpdateRatingInfo();

    UpgradesLayout& layout;
    const WidgetPtr root;
    const upgrades::Subsystem subsystemType;
    upgrades::Level level;
    /// Whether the row offers its upgrade button.
    bool canPerformUpgrade = false;
    int ratingIncrease = 0;

    SubsystemWidgetState defaultState;

private:
    BaseSubsystemWidgetState fullyUpgradedState_;
    BaseSubsystemWidgetState* currentState_ = nullptr;
};

class SubsystemWidgetFactory {
public:
    SubsystemWidgetFactory();

    std::unique_ptr<SubsystemWidget> CreateWidget(UpgradesLayout& screen, upgrades::Subsystem subsystem,
                                                  upgrades::Level level) const;

private:
    WidgetPtr prefab_;
};

}  // namespace quartermile::UI
