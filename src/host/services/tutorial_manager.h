#pragma once

#include "host/engine/blackboard.h"
#include "host/engine/host.h"

namespace quartermile {

class TutorialPoint;

class TutorialManager : public Service<TutorialManager> {
public:
    /// Stores the blackboard's keys now, also while profile saving is off.
    virtual void SaveProgress() = 0;
    /// Null while no tutorial leads the player.
    TutorialPoint* GetActivePoint() const { return activePoint_; }

    /// The keys that end in " passed" are saved; the others describe the present situation.
    Blackboard blackboard;

protected:
    TutorialPoint* activePoint_ = nullptr;
};

}  // namespace quartermile
