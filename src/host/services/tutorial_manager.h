#pragma once

#include "host/engine/blackboard.h"
#include "host/engine/host.h"

namespace quartermile {

class TutorialManager : public Service<TutorialManager> {
public:
    /// Stores the blackboard's keys now, also while profile saving is off.
    virtual void SaveProgress() = 0;

    /// The keys that end in " passed" are saved; the others describe the present situation.
    Blackboard blackboard;
};

}  // namespace quartermile
