#pragma once

#include "host/engine/log.h"
#include "host/services/social_service.h"

namespace quartermile {

/// A login stays pending until the social network answers it.
class HeadlessSocialService final : public SocialService {
public:
    void LoginToFacebook() override {
        WriteLog("SocialService: login requested");
        loginPending_ = true;
    }

    bool IsLoginPending() const { return loginPending_; }

private:
    bool loginPending_ = false;
};

}  // namespace quartermile
