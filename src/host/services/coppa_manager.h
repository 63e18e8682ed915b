#pragma once

#include "host/engine/host.h"

namespace quartermile {

/// The children's-privacy rules.
class CoppaManager : public Service<CoppaManager> {
public:
    /// While it is disabled it asks the player nothing; the switches keep their values.
    virtual void Enable() = 0;
    virtual void Disable() = 0;

    bool isAllowSocialNetwork = true;
    bool isAllowSocialLeaderboards = true;
};

}  // namespace quartermile
