/*
 * Runs one upgrade row as a small state machine with two faces, one for a row that can still rise
 * and one for a row at the top level. Changing state always goes through SetState, which swaps
 * visibility and listeners together. The factory loads the row's prefab once and clones it for
 * each row.
 */
#include "ui/upgrades/subsystem_widget.h"

#include "host/engine/format.h"
#include "host/engine/widget_loader.h"
#include "ui/upgrades/upgrades_layout.h"

namespace quartermile::UI {

// The states are built last, because their constructors receive this row and already read its
// subsystem type. No state is active until SetState is called.
SubsystemWidget::SubsystemWidget(UpgradesLayout& screen, WidgetPtr row, upgrades::Subsystem subsystem,
                                 upgrades::Level currentLevel)
    : layout(screen),
      root(std::move(row)),
      subsystemType(subsystem),
      level(currentLevel),
      defaultState(*this, root->RequireChild("default")),
      fullyUpgradedState_(*this, root->RequireChild("upgraded")) {}

void SubsystemWidget::SetState(SubsystemWidgetStateId stateId) {
    // Comes first even when the same state is set again, as otherwise its listeners would be added
    // twice.
    if (currentState_) currentState_->Unsubscribe();
    // Only the default state's update can turn this on again, so a fully upgraded row stays at
    // false.
    canPerformUpgrade = false;

    switch (stateId) {
        case SubsystemWidgetStateId::Undefined: currentState_ = nullptr; break;
        case SubsystemWidgetStateId::Default: currentState_ = &defaultState; break;
        case SubsystemWidgetStateId::FullyUpgraded: currentState_ = &fullyUpgradedState_; break;
    }
    defaultState.root->SetVisible(currentState_ == &defaultState);
    fullyUpgradedState_.root->SetVisible(currentState_ == &fullyUpgradedState_);

    if (!currentState_) return;
    // The update must precede the subscription, since it creates the card that the default state
    // then subscribes.
    currentState_->Update();
    currentState_->Subscribe();
}

void SubsystemWidget::UpdateState() {
    // Level5 still gets the default face; Level6 is the top.
    SetState(level < upgrades::Level::Level6 ? SubsystemWidgetStateId::Default : SubsystemWidgetStateId::FullyUpgraded);
    layout.Update();
}

void SubsystemWidget::UpdateRatingInfo() {
    // A row without a next level gains nothing, so it reports 0.
    ratingIncrease = currentState_ == &defaultState ? defaultState.UpdateRatingInfo() : 0;
}

SubsystemWidgetFactory::SubsystemWidgetFactory()
    : prefab_(WidgetLoader::GetInstance().LoadTopWidget("/prefabs/upgrade_template")) {
    Assert(prefab_ != nullptr, "the prefab of an upgrade row is missing");
}

std::unique_ptr<SubsystemWidget> SubsystemWidgetFactory::CreateWidget(UpgradesLayout& screen,
                                                                      upgrades::Subsystem subsystem,
                                                                      upgrades::Level level) const {
    // A clone leaves the prefab untouched for the next row.
    WidgetPtr row = prefab_->Clone();
    row->SetId(Format("upgrade_info_%u_", subsystem));
    return std::make_unique<SubsystemWidget>(screen, std::move(row), subsystem, level);
}

}  // namespace quartermile::UI
