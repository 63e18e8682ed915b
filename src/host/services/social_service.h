#pragma once

#include "host/engine/host.h"

namespace quartermile {

enum class SocialCredentialsType { Facebook, Platform };

/// The player's account with the social network. A login has two halves: the network lets the player in, and then the
/// game's own online service links the account.
class SocialService : public Service<SocialService> {
public:
    /// Only begins the login; its answer comes later.
    virtual void LoginToFacebook() = 0;
    virtual void LogoutFromFacebook() = 0;
    /// True after the first half of a login.
    virtual bool IsLoggedInFacebookService() const = 0;
    /// True after both.
    virtual bool IsLoggedInFacebook() const = 0;
    /// False while a login is under way.
    virtual bool IsLogginIdleState() const = 0;

    virtual bool IsFriendsPermissionAllowed() const = 0;
    /// Answered later, by a `PermissionStatusChangedEvent`.
    virtual void RequestRequiredPermissions() = 0;
};

namespace online {

inline void LoginToFacebook() { SocialService::GetInstance().LoginToFacebook(); }
inline void LogoutFromFacebook() { SocialService::GetInstance().LogoutFromFacebook(); }
inline bool IsLoggedInFacebookService() { return SocialService::GetInstance().IsLoggedInFacebookService(); }
inline bool IsLoggedInFacebook() { return SocialService::GetInstance().IsLoggedInFacebook(); }
inline bool IsLogginIdleState() { return SocialService::GetInstance().IsLogginIdleState(); }
inline bool IsFriendsPermissionAllowed() { return SocialService::GetInstance().IsFriendsPermissionAllowed(); }
inline void RequestRequiredPermissions() { SocialService::GetInstance().RequestRequiredPermissions(); }

}  // namespace online

// The service's events, all on `Game`.

/// The network's own half of a login has changed.
struct SocialServiceLoginStateChangedEvent {
    bool loggedIn = false;
};

struct SNSLoginEvent {
    SocialCredentialsType sns = SocialCredentialsType::Facebook;
};
struct SNSLogoutEvent {
    SocialCredentialsType sns = SocialCredentialsType::Facebook;
};
struct PermissionStatusChangedEvent {};

/// The player has asked the device to try again after a failed connection.
struct RetryEvent {
    bool hasConnection = false;
};

}  // namespace quartermile
