#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "console/driver.h"

namespace quartermile {

/// Ends the child process when a balance is negative or a text on the screen is broken.
void CheckWhatThePlayerSees(const Status& status);

/// Ends the child process when the game has told of a save that it could not use. Forgets every notice.
void CheckNotices(World& world);

/// Looks at a game after every action, and ends the child process when the player is trapped or robbed, or
/// something leaks.
class Watchman {
public:
    explicit Watchman(Status start) : last_(std::move(start)) {}

    void Look(std::string_view action, const Status& status);
    /// The player has been in one place, or away from the lobby, for so long that it must now show a way out.
    bool WantsAWayOut() const { return actionsSeekingAWayOut_ > 0; }

private:
    /// A cache grows a few times; a leak breaks its record again and again.
    struct Record {
        int highest = 0;
        int timesBroken = 0;
    };

    void CheckNothingIsLost(const Status& status) const;
    void CheckWayOut(const Status& status);
    void CheckGrowth(const Status& status);

    Status last_;
    bool wasInDebugChestOfAStep_ = false;
    std::set<std::string> tutorialPointsSeen_;
    int actionsInState_ = 0;
    int actionsAway_ = 0;
    int actionsSeekingAWayOut_ = 0;
    /// By what is counted, the layouts shown and the kinds of card owned.
    std::map<std::string, Record> records_;
};

}  // namespace quartermile
