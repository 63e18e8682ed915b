#pragma once

#include "host/engine/host.h"

namespace quartermile {

/// Replays the race lessons: it prepares the race and takes the game there.
class RecollectionManager : public Service<RecollectionManager> {
public:
    virtual void StartBasicTutorial() = 0;
    virtual void StartNitroTutorial() = 0;
    virtual void StartExtremeNitroTutorial() = 0;
};

}  // namespace quartermile
