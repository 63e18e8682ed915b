#pragma once

#include <map>
#include <set>
#include <string>

#include "console/driver.h"

namespace quartermile {

/// Ends the child process when a balance is negative or a text on the screen is broken.
void CheckWhatThePlayerSees(const Status& status);

/// Looks at a game after every action, and ends the child process when the player is trapped or something leaks.
class Watchman {
public:
    void Look(const Status& status);
    /// The player has been in one place, or away from the lobby, for so long that it must now show a way out.
    bool WantsAWayOut() const { return actionsSeekingAWayOut_ > 0; }

private:
    /// A cache grows a few times; a leak breaks its record again and again.
    struct Record {
        int highest = 0;
        int timesBroken = 0;
    };

    void CheckWayOut(const Status& status);
    void CheckGrowth(const Status& status);

    std::string lastState_;
    std::set<std::string> tutorialPointsSeen_;
    int actionsInState_ = 0;
    int actionsAway_ = 0;
    int actionsSeekingAWayOut_ = 0;
    /// By what is counted and the layouts shown.
    std::map<std::string, Record> records_;
};

}  // namespace quartermile
