#pragma once

#include <span>

#include "host/engine/widgets.h"
#include "host/services/leaderboard.h"

namespace quartermile {

enum class LeaderboardTypeId { Friends = 1, Local = 2, Global = 3 };

/// The rows of one board.
class LeaderboardList {
public:
    /// `container` is empty and becomes this list's own; every row is a clone of `itemTemplate`.
    LeaderboardList(LeaderboardTypeId type, WidgetPtr container, WidgetPtr itemTemplate);

    LeaderboardTypeId GetType() const { return type_; }
    const WidgetPtr& GetContainer() const { return container_; }
    /// Null before the first fill. It is not in the list when the player's entry is one that is left out.
    const WidgetPtr& GetPlayerItem() const { return playerItem_; }

    /// Builds the rows anew, numbered from 1 whatever their ranks. A player who is not among the entries comes last,
    /// under the true rank.
    void FillItemsContainerByEntries(std::span<const Leaderboard::Entry> entries,
                                     const Leaderboard::Entry& playerEntry);
    /// Both rewrite the player's row, if there is one.
    void RefreshPlayerItem(const Leaderboard::Entry& playerEntry) const;
    void RefreshUserName() const;

private:
    bool IsListed(const Leaderboard::Entry& entry) const;

    LeaderboardTypeId type_;
    WidgetPtr container_;
    WidgetPtr itemTemplate_;
    WidgetPtr playerItem_;
};

}  // namespace quartermile
