/*
 * Keeps a Facebook login button in step with the login state and the connection. One of two
 * buttons is on offer at a time, the active one or its offline twin, and it shows the one face
 * that fits the state. A press only asks the online service to log in or out; the face changes
 * later, when the login or logout event arrives through the game. Connection events swap the
 * buttons, and the status line is refreshed separately.
 */
#include "ui/social/facebook_service_widget.h"

#include <string_view>
#include <utility>

#include "host/engine/assertion.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/services/coppa_manager.h"
#include "host/services/game.h"
#include "host/services/player_profile.h"
#include "online/online_user.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

// Pairs each state with the id of its face inside a button. A new state needs an entry here, or
// SwitchState would hide every face.
constexpr std::pair<FacebookState, std::string_view> kFaces[] = {
    {FacebookState::NeverLoggedIn, "first_login"},
    {FacebookState::LoggedIn, "logout"},
    {FacebookState::LoggedOut, "login"},
};

FacebookState PresentState() {
    // The live login is asked first, so the profile's history matters only while the player is
    // logged out.
    if (online::IsLoggedInFacebook()) return FacebookState::LoggedIn;
    return Profile().NeverLoggedInFacebook() ? FacebookState::NeverLoggedIn : FacebookState::LoggedOut;
}

void SwitchState(FacebookState state, const Widget& button) {
    for (const auto& [faceState, faceId] : kFaces) button.Require(faceId)->SetVisible(faceState == state);
}

void LogIn() {
    WriteLog("[SOCIAL][FB] Log in function");
    OnlineLoginToFacebook();
}

void OnButtonReleased(const ButtonBoxReleasedEvent&) {
    WriteLog("[SOCIAL][FB] Enabled btn released");
    // Decides by the live login state and not by the face on show, so a press does the right thing
    // even if the two differ for a moment.
    if (!online::IsLoggedInFacebook()) return LogIn();
    WriteLog("[SOCIAL][FB] Log out function");
    online::LogoutFromFacebook();
}

// A retry only ever logs in. It needs a connection, a player who is not logged in yet and
// permission for social networks.
void OnRetry(const RetryEvent& event) {
    WriteLog("[SOCIAL][FB] Retry function");
    if (!event.hasConnection) return WriteLog("[SOCIAL][FB] Still no connection");
    WriteLog("[SOCIAL][FB] Has connection");
    // The widget is subscribed even where the privacy rules have hidden it.
    if (!online::IsLoggedInFacebook() && CoppaManager::GetInstance().isAllowSocialNetwork) LogIn();
}

}  // namespace

FacebookServiceWidget::FacebookServiceWidget(ButtonPtr button, ButtonPtr disabledBtn,
                                             std::shared_ptr<TextLabel> statusLabel)
    : button_(std::move(button)), disabledBtn_(std::move(disabledBtn)), statusLabel_(std::move(statusLabel)) {
    Assert(button_ && disabledBtn_ && statusLabel_, "the social login needs two buttons and a label");
    WriteLog("[SOCIAL][FB] Init");
    // Both buttons get the reward text now, because a later change of connection swaps them
    // without writing it again.
    for (const ButtonPtr& each : {button_, disabledBtn_}) {
        each->Require<TextLabel>("reward")->SetText(Profile().GetFBConnectRewardAsString());
    }
    if (Game::GetInstance().HasInternetConnection()) {
        InitEnabled();
    } else {
        InitDisabled();
    }
    RefreshUserName();
}

void FacebookServiceWidget::Subscribe() {
    WriteLog("[SOCIAL][FB] Subscribe");
    // The offline twin only logs its presses; it starts no login.
    listeners_.Add<ButtonBoxReleasedEvent>(*disabledBtn_, [] { WriteLog("[SOCIAL][FB] Disabled btn released"); });
    listeners_.Add<&OnButtonReleased>(*button_);

    Game& game = Game::GetInstance();
    listeners_.Add<InternetConnectedEvent, &FacebookServiceWidget::OnInternetConnected>(game, this);
    listeners_.Add<InternetConnectionLostEvent, &FacebookServiceWidget::OnInternetConnectionLost>(game, this);
    listeners_.Add<&OnRetry>(game);
    listeners_.Add<&FacebookServiceWidget::OnLogin>(game, this);
    listeners_.Add<&FacebookServiceWidget::OnLogout>(game, this);
    listeners_.Add<UserNameChangedEvent, &FacebookServiceWidget::RefreshUserName>(game, this);
}

void FacebookServiceWidget::Unsubscribe() {
    WriteLog("[SOCIAL][FB] Unsubscribe");
    listeners_.Clear();
}

void FacebookServiceWidget::RefreshUserName() {
    if (online::IsLoggedInFacebook()) {
        // The finished text includes the player's name, so it goes in as plain text, while the
        // other branch passes a text key.
        statusLabel_->SetPlainText(Format(Localize("STR_SETTINGS_MAIN_FB_LOGGED"), Profile().GetDisplayName()));
    } else {
        statusLabel_->SetText("$STR_FB_CONNECT");
    }
}

void FacebookServiceWidget::InitEnabled() {
    WriteLog("[SOCIAL][FB] InitEnabled");
    SetState(PresentState(), false);
}

void FacebookServiceWidget::InitDisabled() {
    WriteLog("[SOCIAL][FB] InitDisabled");
    SetState(PresentState(), true);
}

// Offers one button and withdraws the other, then sets the face of the offered one alone. The
// withdrawn button may keep an old face, which does no harm because it passes through here again
// before it is offered.
void FacebookServiceWidget::SetState(FacebookState state, bool disabled) {
    UI::SetOffered(*button_, !disabled);
    UI::SetOffered(*disabledBtn_, disabled);
    SwitchState(state, disabled ? *disabledBtn_ : *button_);
}

void FacebookServiceWidget::OnInternetConnected() {
    WriteLog("[SOCIAL][FB] Internet Connected");
    InitEnabled();
}

void FacebookServiceWidget::OnInternetConnectionLost() {
    WriteLog("[SOCIAL][FB] Internet Connection Lost");
    InitDisabled();
}

void FacebookServiceWidget::OnLogin(const SNSLoginEvent& event) {
    // Other networks send this event too. The default argument brings the active button forward,
    // and the status line is left to RefreshUserName, which runs on a change of the user name.
    if (event.sns == SocialCredentialsType::Facebook) SetState(FacebookState::LoggedIn);
}

void FacebookServiceWidget::OnLogout(const SNSLogoutEvent& event) {
    if (event.sns != SocialCredentialsType::Facebook) return;
    SetState(FacebookState::LoggedOut);
    // Written directly, so the line does not depend on whether the online service already reports
    // the player as logged out.
    statusLabel_->SetText("$STR_FB_CONNECT");
}

}  // namespace quartermile
