#pragma once

#include <string>
#include <string_view>

#include "headless/saves/save_manager.h"
#include "host/engine/events.h"
#include "host/services/social_service.h"

namespace quartermile {

class ContentFolder;

/// A login stays pending until the world answers it. A finished one belongs to the device and outlasts a restart.
class HeadlessSocialService final : public SocialService, private SaveSection, private EventReceiver {
public:
    explicit HeadlessSocialService(const ContentFolder& content);

    void LoginToFacebook() override;
    void LogoutFromFacebook() override;
    bool IsLoggedInFacebookService() const override { return stage_ == Stage::Linking || stage_ == Stage::LoggedIn; }
    bool IsLoggedInFacebook() const override { return stage_ == Stage::LoggedIn; }
    bool IsLogginIdleState() const override { return stage_ == Stage::LoggedOut || stage_ == Stage::LoggedIn; }
    bool IsFriendsPermissionAllowed() const override { return IsLoggedInFacebookService() && friendsAllowed_; }
    void RequestRequiredPermissions() override;

    bool IsLoginPending() const { return stage_ == Stage::Asking; }
    /// Whether the network asks the player for the friends permission, as the game requested, until the world answers.
    bool IsPermissionAsked() const { return permissionAsked_; }
    /// The player's name on the network; empty while logged out.
    const std::string& GetAccountName() const { return accountName_; }
    /// What a profile's first login pays: gold in the freemium edition, coins in the premium one.
    int GetConnectReward() const { return connectReward_; }

    // What the world does

    /// Answers the pending login, with the friends permission. The account is linked on the next frame.
    void AcceptLogin(std::string_view accountName);
    void RefuseLogin();
    void SetFriendsPermission(bool allowed);
    /// The network throws the player out, who is told so on the next menu screen.
    void RevokeLogin();

private:
    enum class Stage { LoggedOut, Asking, Linking, LoggedIn };

    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;

    void OnClockTicked();
    void LinkAccount();
    void PayConnectReward() const;

    int connectReward_ = 0;
    Stage stage_ = Stage::LoggedOut;
    std::string accountName_;
    bool friendsAllowed_ = false;
    bool permissionAsked_ = false;
};

}  // namespace quartermile
