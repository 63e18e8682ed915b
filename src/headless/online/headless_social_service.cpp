/*
 * Simulates a Facebook login in stages. The game's request makes it pending, the world accepts or
 * refuses it, and the next clock tick after an acceptance links the account, pays the reward of a
 * profile's first login and announces it. The login, the name and the friends permission are kept
 * in a save section of their own.
 */
#include "headless/online/headless_social_service.h"

#include <nlohmann/json.hpp>

#include "headless/content/content_folder.h"
#include "headless/host_events.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/states/state_machine.h"
#include "host/engine/log.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/top_bar.h"

namespace quartermile {
namespace {

bool IsRestingInMenu() {
    const StateMachine& machine = Hosted<StateMachine>();
    return machine.IsIn("@menu") && !machine.IsIn("@popup") && !machine.HasQueuedTriggers();
}

}  // namespace

HeadlessSocialService::HeadlessSocialService(const ContentFolder& content) {
    const DataReader reward = content.Read("data/social.json")["connectReward"];
    const int soft = reward["soft"].Int();
    const int hard = reward["hard"].Int();
    connectReward_ = Build().VERSION_IS_FREEMIUM ? hard : soft;

    Hosted<SaveManager>().Add("social", *this, SavePolicy::Always);
    listeners_.Add<ClockTickedEvent, &HeadlessSocialService::OnClockTicked>(Hosted<HostEvents>(), this);
    // Losing the connection refuses a pending login; in any other stage the handler returns at
    // once.
    listeners_.Add<InternetConnectionLostEvent, &HeadlessSocialService::RefuseLogin>(Game::GetInstance(), this);
}

void HeadlessSocialService::LoginToFacebook() {
    WriteLog("SocialService: login requested");
    // A request during a pending or finished login is ignored. Without a connection the stage
    // stays as it is, and no event reports it.
    if (stage_ == Stage::LoggedOut && Game::GetInstance().HasInternetConnection()) stage_ = Stage::Asking;
}

void HeadlessSocialService::LogoutFromFacebook() {
    // A login that is still pending is not cancelled here, because Asking does not count as logged
    // in.
    if (!IsLoggedInFacebookService()) return;
    WriteLog("SocialService: logged out");
    // Cleared before the events, so that listeners who ask already find the service logged out.
    Reset();
    Hosted<SaveManager>().MarkChanged();
    Game::GetInstance().Dispatch(SocialServiceLoginStateChangedEvent{.loggedIn = false});
    Game::GetInstance().Dispatch(SNSLogoutEvent{SocialCredentialsType::Facebook});
    HostedProfile().SetSocialName("");
}

void HeadlessSocialService::RequestRequiredPermissions() {
    WriteLog("SocialService: permissions requested");
    permissionAsked_ = IsLoggedInFacebookService();
}

void HeadlessSocialService::AcceptLogin(std::string_view accountName) {
    if (!IsLoginPending()) return;
    // Linking counts as logged in to the service, but IsLoggedInFacebook stays false until the
    // next tick finishes the link.
    stage_ = Stage::Linking;
    accountName_ = accountName;
    friendsAllowed_ = true;
    Game::GetInstance().Dispatch(SocialServiceLoginStateChangedEvent{.loggedIn = true});
}

void HeadlessSocialService::RefuseLogin() {
    if (!IsLoginPending()) return;
    WriteLog("SocialService: login failed");
    stage_ = Stage::LoggedOut;
    Game::GetInstance().Dispatch(SocialServiceLoginStateChangedEvent{.loggedIn = false});
}

void HeadlessSocialService::SetFriendsPermission(bool allowed) {
    friendsAllowed_ = allowed;
    permissionAsked_ = false;
    Hosted<SaveManager>().MarkChanged();
    Game::GetInstance().Dispatch(PermissionStatusChangedEvent{});
}

void HeadlessSocialService::RevokeLogin() {
    LogoutFromFacebook();
    // Set even if nobody was logged in. The clock handler waits for a menu without a popup before
    // it acts on it.
    Session().scheduleFacebookDisconnectPopup = true;
}

void HeadlessSocialService::Reset() {
    stage_ = Stage::LoggedOut;
    accountName_.clear();
    friendsAllowed_ = false;
    permissionAsked_ = false;
}

void HeadlessSocialService::Load(const DataReader& data) {
    // A name saved without a finished login is ignored.
    if (!data["loggedIn"].Bool()) return;
    stage_ = Stage::LoggedIn;
    accountName_ = data["name"].String();
    friendsAllowed_ = data["friends"].Bool();
}

Json HeadlessSocialService::Save() const {
    // A login caught in Linking is saved as not logged in, since its link and reward are still to
    // come. An open permission question is not saved.
    return {{"loggedIn", IsLoggedInFacebook()}, {"name", accountName_}, {"friends", friendsAllowed_}};
}

void HeadlessSocialService::OnClockTicked() {
    if (stage_ == Stage::Linking) LinkAccount();
    if (Session().scheduleFacebookDisconnectPopup && IsRestingInMenu()) GameLogic::EmitTrigger("show_social_error");
}

void HeadlessSocialService::LinkAccount() {
    WriteLog("SocialService: logged in");
    // Set first, so that the next tick does not link again and listeners find the login finished.
    stage_ = Stage::LoggedIn;
    Hosted<SaveManager>().MarkChanged();
    // The reward depends on the profile, not the account: logging in again with another account
    // pays nothing. It is paid before the login event, so listeners see the new balance.
    if (Profile().NeverLoggedInFacebook()) PayConnectReward();
    Game::GetInstance().Dispatch(SNSLoginEvent{SocialCredentialsType::Facebook});
    HostedProfile().SetSocialName(accountName_);
}

void HeadlessSocialService::PayConnectReward() const {
    // This mark is what keeps the same profile from being paid twice.
    HostedProfile().MarkLoggedInFacebook();
    if (Build().VERSION_IS_FREEMIUM) {
        Profile().AddHardCurrency(connectReward_);
    } else {
        Profile().AddSoftCurrency(connectReward_);
    }
    TopBar::GetInstance().UpdateCurrency();
}

}  // namespace quartermile
