#pragma once

#include <array>
#include <string_view>

#include "host/engine/widgets.h"
#include "host/services/game_data.h"

namespace quartermile {

/// The name and the bonuses of a helmet or a trail.
class VanityItemInfo {
public:
    /// Several may share a root, if all are made before the first `Update`.
    explicit VanityItemInfo(WidgetPtr root);

    void Update(std::string_view name, const VanityItemRewards& rewards) const;

private:
    WidgetPtr root_;
    /// By the number of bonuses.
    std::array<WidgetPtr, 3> layouts_;
};

/// Says how a locked helmet or trail is unlocked.
class VanityItemClue {
public:
    explicit VanityItemClue(WidgetPtr root) : root_(std::move(root)) {}

    void SetState(bool show, std::string_view text = {}) const;

private:
    WidgetPtr root_;
};

}  // namespace quartermile
