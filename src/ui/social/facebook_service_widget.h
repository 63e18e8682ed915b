#pragma once

#include <memory>

#include "host/engine/widgets/controls.h"
#include "host/engine/widgets/displays.h"
#include "host/services/social_service.h"

namespace quartermile {

enum class FacebookState { NeverLoggedIn = 0, LoggedIn = 1, LoggedOut = 2 };

/// Logs the player in to the social network and out of it. It drives an active button, a grey twin that stands in for
/// it while the device is offline, and a status line. Each button holds the faces "first_login", "logout" and "login"
/// and the label "reward".
class FacebookServiceWidget final : private EventReceiver {
public:
    FacebookServiceWidget(ButtonPtr button, ButtonPtr disabledBtn, std::shared_ptr<TextLabel> statusLabel);

    /// Unsubscribed, it reacts to nothing and keeps what it last showed.
    void Subscribe();
    void Unsubscribe();
    void RefreshUserName();

private:
    void InitEnabled();
    void InitDisabled();
    void SetState(FacebookState state, bool disabled = false);

    void OnInternetConnected();
    void OnInternetConnectionLost();
    void OnLogin(const SNSLoginEvent& event);
    void OnLogout(const SNSLogoutEvent& event);

    const ButtonPtr button_;
    const ButtonPtr disabledBtn_;
    const std::shared_ptr<TextLabel> statusLabel_;
};

}  // namespace quartermile
