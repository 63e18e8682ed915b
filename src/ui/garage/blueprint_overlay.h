#pragma once

#include <memory>
#include <optional>

#include "host/engine/widgets.h"
#include "host/services/item_ids.h"

namespace quartermile {

/// Shows how many of a locked bike's blueprints the player has.
class BlueprintOverlay {
public:
    explicit BlueprintOverlay(WidgetPtr root);

    /// The counts are left as they are unless it is shown and some are required.
    void SetState(bool show, int collected = 0, int required = 0) const;
    void SetBike(const std::optional<BikeId>& bikeId) const;

    /// Says where the blueprints are earned; the `RedirectManager` writes it.
    const std::shared_ptr<TextLabel> clueText;

private:
    WidgetPtr root_;
    WidgetPtr progress_;
};

}  // namespace quartermile
