#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "console/driver.h"
#include "host/engine/events.h"

namespace quartermile {

/// Ends the child process when a balance is negative or a text on the screen is broken.
void CheckWhatThePlayerSees(const Status& status);

/// Ends the child process when the game has told of a save that it could not use. Forgets every notice.
void CheckNotices(World& world);

/// Looks at a game after every action, and ends the child process when the player is trapped or robbed, or
/// something leaks.
class Watchman {
public:
    explicit Watchman(Status start) : last_(std::move(start)) { WatchLevelUnloads(); }

    void Look(std::string_view action, const Status& status);
    /// The player has been in one place, or away from the lobby, for so long that it must now show a way out.
    bool WantsAWayOut() const { return actionsSeekingAWayOut_ > 0; }

private:
    /// A cache grows a few times; a leak breaks its record again and again.
    struct Record {
        int highest = 0;
        int timesBroken = 0;
    };

    /// What a profile holds that a restart must keep.
    struct Balances {
        int soft = 0;
        int hard = 0;
        int market = 0;
        int prestige = 0;
        auto operator<=>(const Balances&) const = default;
    };

    void CheckNothingIsLost(const Status& status) const;
    void WatchLevelUnloads();
    void CheckWayOut(const Status& status);
    void CheckGrowth(const Status& status);

    Status last_;
    /// As they stood when a level last finished unloading, in this action.
    std::optional<Balances> afterUnload_;
    ListenerGroup listeners_;
    bool wasInDebugChestOfAStep_ = false;
    std::set<std::string> tutorialPointsSeen_;
    int actionsInState_ = 0;
    int actionsAway_ = 0;
    int actionsSeekingAWayOut_ = 0;
    /// By what is counted, the layouts shown and the kinds of card owned.
    std::map<std::string, Record> records_;
};

}  // namespace quartermile
