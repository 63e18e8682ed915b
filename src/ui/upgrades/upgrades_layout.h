#pragma once

#include <map>
#include <memory>
#include <optional>

#include "host/engine/screen_layout.h"
#include "host/services/player_profile.h"
#include "ui/upgrades/subsystem_widget.h"

namespace quartermile {
namespace UI {

/// The six subsystems of the player's current bike, beside its rating.
class UpgradesLayout final : public HostingLayout {
public:
    explicit UpgradesLayout(WidgetPtr root);

    void DidLoad() override;

    /// Refreshes the rating panel and the recommended marks.
    void Update();
    /// Raises a subsystem whose price has been paid.
    void PerformUpgrade(upgrades::Subsystem subsystem);
    /// Orders soft currency that the player is short of. If the order succeeds, the cards are taken and their
    /// subsystem is raised.
    void OrderUpgrade(int softPrice, const UpgradeCard& cards);

    std::map<upgrades::Subsystem, std::unique_ptr<SubsystemWidget>> subsystemWidgets;

private:
    void WillUnload() override;
    void LoadSubsystems();
    void UpdateRatingPanel();
    void OnSoftCurrencyOrderCommit(const SoftCurrencyOrderProcessedEvent& event);

    const WidgetPtr ratingPanel_;
    /// The cards still due for the upgrade that waits for an order.
    std::optional<UpgradeCard> pendingUpgrade_;
};

}  // namespace UI

void LoadUpgradesLayout();

}  // namespace quartermile
