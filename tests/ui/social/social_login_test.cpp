/*
 * Logs a player in and out through scripted outside events and checks the button's faces, the
 * one-time reward and the handling of lost connections. A tap only requests a login; a separate
 * command completes it, which leaves room for going offline in between. Requests are counted by
 * their log line, so a retry that should do nothing shows up as an unchanged count.
 */
#include "headless/online/headless_social_service.h"
#include "host/services/player_profile.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using testing::HasSubstr;

constexpr std::string_view kLoginRequested = "SocialService: login requested";

using SocialRewardTest = EditionTest;
IN_BOTH_EDITIONS(SocialRewardTest);

TEST_P(SocialRewardTest, ALoginOutlastsARestartAndPaysOnlyTheFirstTime) {
    Start();
    const auto balance = [] { return IsFreemium() ? Profile().GetHardCurrency() : Profile().GetSoftCurrency(); };
    const int reward = Hosted<HeadlessSocialService>().GetConnectReward();
    const int before = balance();

    Play("tap settings_btn");
    EXPECT_THAT(Text("fb_login_btn/first_login"), HasSubstr(std::to_string(reward)));
    // The name contains a dollar sign and a format specifier, and has to be shown literally and
    // not expanded.
    Play("tap fb_login_btn; outside login $Ada %s");
    EXPECT_EQ(Text("fb_status"), "Logged in as $Ada %s");

    Play("restart; tap settings_btn");
    EXPECT_TRUE(IsShown("fb_login_btn/logout"));
    Play("tap fb_login_btn");
    EXPECT_TRUE(IsShown("fb_login_btn/login"));
    // Logging out gives the generated name back.
    EXPECT_EQ(Profile().GetDisplayName(), Profile().GetGeneratedName());

    Play("tap fb_login_btn; outside login Ada");
    // Two completed logins with a logout and a restart between them, but one reward.
    EXPECT_EQ(balance(), before + reward);
}

using SocialLoginTest = GameTest;

TEST_F(SocialLoginTest, OfflineTheGreyButtonStandsInAndAPendingLoginFails) {
    Start();
    Play("tap settings_btn; tap fb_login_btn; outside offline");
    EXPECT_FALSE(IsShown("fb_login_btn"));
    // Neither the grey button nor a retry while offline may send a request, so the count stays at
    // the one from before.
    Play("tap fb_login_gray_btn; outside retry; outside online");
    EXPECT_EQ(CountLogged(kLoginRequested), 1);
    // Going offline ended the pending login, so a late answer finds nothing to complete.
    EXPECT_THAT(Refusal("outside login Ada"), HasSubstr("no login waits"));

    // The first retry, now online, sends the second request. The one after the login sends none,
    // and the session survives going offline, as the logout face shows.
    Play("outside retry; outside login Ada; outside retry; outside offline");
    EXPECT_EQ(CountLogged(kLoginRequested), 2);
    EXPECT_TRUE(IsShown("fb_login_gray_btn/logout"));
}

TEST_F(SocialLoginTest, NoLoginStartsForAChildOrWithoutOnlineMode) {
    Start();
    Play("outside privacy child; restart; tap settings_btn; outside retry");
    EXPECT_FALSE(IsShown("fb"));
    EXPECT_EQ(CountLogged(kLoginRequested), 0);

    options_.constants.ONLINE_MODE = false;
    Start();
    // Without online mode the button is there, but tapping it requests nothing.
    Play("tap settings_btn; tap fb_login_btn");
    EXPECT_EQ(CountLogged(kLoginRequested), 0);
}

TEST_F(SocialLoginTest, ARevokedLoginIsReportedInTheMenusAndEndsTheGame) {
    Start();
    Play("tap settings_btn; tap fb_login_btn; outside login Ada; tap about_btn; tap credits_btn");
    Play("outside login-revoked");
    // The news does not interrupt the credits; the popup waits until the player goes back.
    EXPECT_EQ(State(), "Credits");
    // Going back does not dismiss the popup: its button can still be tapped afterwards, and that
    // is what ends the game.
    Play("back; until FBDisconnectedPopUp; back; tap ok_btn");
    EXPECT_EQ(CountLogged("AppUtils: exit"), 1);
    EXPECT_EQ(State(), "Lobby");
    EXPECT_FALSE(online::IsLoggedInFacebook());
}

}  // namespace
}  // namespace quartermile
