#pragma once

#include "host/engine/host.h"

namespace quartermile {

/// The player's account with the social network.
class SocialService : public Service<SocialService> {
public:
    /// Only begins the login; its answer comes later.
    virtual void LoginToFacebook() = 0;
};

namespace online {

inline void LoginToFacebook() { SocialService::GetInstance().LoginToFacebook(); }

}  // namespace online
}  // namespace quartermile
