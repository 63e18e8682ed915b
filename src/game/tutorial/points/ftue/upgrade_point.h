#pragma once

#include <string>
#include <string_view>

#include "game/tutorial/screen_point.h"
#include "host/engine/widgets/controls.h"

namespace quartermile {

/// Opens the upgrades screen and holds RACES back until UPGRADE has been pressed once for every upgrade that was on
/// offer, whatever came of the presses. RACES ends the step.
class UpgradePoint : public ScreenPoint {
public:
    UpgradePoint(TutorialManager& owner, std::string id, std::string_view stepKey, std::string_view next);

protected:
    void OnInit() override;
    void OnLayoutAttached() override;
    void OnLayoutDetached() override;

    virtual void OnUpgradesPerformed() {}

private:
    void OnButtonReleased(const ButtonBoxReleasedEvent& event);
    void OnRacesButtonReleased();

    void HideGetCardsButtons() const;
    int GetAvailableUpgradeCount() const;

    const std::string_view stepKey_;
    const std::string_view next_;
    int availableUpgradeCount_ = 0;
    int performedUpgradeCount_ = 0;
};

}  // namespace quartermile
