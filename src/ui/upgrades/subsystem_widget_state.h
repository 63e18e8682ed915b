#pragma once

#include <memory>

#include "host/engine/widgets.h"
#include "host/services/upgrades_helper.h"
#include "ui/card.h"

namespace quartermile::UI {

class SubsystemWidget;

/// A face of an upgrade row, with the subsystem's name and level. As it is, it serves a fully upgraded row.
class BaseSubsystemWidgetState {
public:
    BaseSubsystemWidgetState(SubsystemWidget& row, WidgetPtr face);
    virtual ~BaseSubsystemWidgetState() = default;

    virtual void Update();
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

    const WidgetPtr root;

protected:
    SubsystemWidget& parentWidget_;
};

/// The face of a row that can still be raised: what its next level needs and gives.
class SubsystemWidgetState final : public BaseSubsystemWidgetState, public EventReceiver {
public:
    SubsystemWidgetState(SubsystemWidget& row, WidgetPtr face);

    /// Sets the visibility of both buttons anew, over whatever a tutorial did to them.
    void Update() override;
    void Subscribe() override;
    void Unsubscribe() override;
    /// Shows what the next level gives, and answers with its gain in rating.
    int UpdateRatingInfo() const;

    const ButtonPtr getCardsButton;
    const ButtonPtr upgradeButton;
    const WidgetPtr recommendedLabel;

private:
    void ShowRequiredCard(int owned);
    void ShowPrice() const;
    void ShowLevelCells() const;
    void ShowFirstChangedParameter(const upgrades::Levels& levels) const;

    void OnGetCardsButtonsReleased();
    void OnUpgradeButtonsReleased();

    const WidgetPtr cards_;
    upgrades::UpgradePrice upgradePrice_;
    UpgradeCard cardInfo_;
    std::unique_ptr<UpgradeCardWidget> cardWidget_;
};

}  // namespace quartermile::UI
