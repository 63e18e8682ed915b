/*
 * Carries out the `outside` commands that change the player's standing: login, friends permission,
 * privacy, ban and languages, and the retry of the connection. The handlers read their arguments
 * and act on a hosted service, the profile, the world or the game. The login handlers reach the
 * social service through two guards, which throw `CommandError` when the login is not in the state
 * that the command needs.
 */
#include "console/outside_account.h"

#include "console/arguments.h"
#include "console/driver.h"
#include "headless/online/headless_social_service.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/settings/headless_coppa_manager.h"
#include "headless/states/state_machine.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

// Shared by accepting and refusing, which make sense only while the game waits for an answer.
HeadlessSocialService& PendingLogin() {
    auto& social = Hosted<HeadlessSocialService>();
    if (!social.IsLoginPending()) throw CommandError("no login waits for an answer");
    return social;
}

// Stricter than `PendingLogin`: a login that still waits does not count.
HeadlessSocialService& FinishedLogin() {
    auto& social = Hosted<HeadlessSocialService>();
    if (!social.IsLoggedInFacebook()) throw CommandError("the player is not logged in");
    return social;
}

}  // namespace

std::string AcceptLogin(Driver&, Arguments& arguments) {
    const std::string_view name = arguments.Rest("NAME");
    PendingLogin().AcceptLogin(name);
    return "";
}

std::string RefuseLogin(Driver&, Arguments& arguments) {
    arguments.End();
    PendingLogin().RefuseLogin();
    return "";
}

std::string RevokeLogin(Driver&, Arguments& arguments) {
    arguments.End();
    FinishedLogin().RevokeLogin();
    return "";
}

std::string AnswerFriendsPermission(Driver&, Arguments& arguments) {
    const bool allowed = arguments.Either("allow", "refuse");
    arguments.End();
    FinishedLogin().SetFriendsPermission(allowed);
    return "";
}

std::string RetryConnection(Driver&, Arguments& arguments) {
    arguments.End();
    Game& game = Game::GetInstance();
    // Reports the connection as it is and does not restore it: after `offline`, a retry tells the
    // game false.
    game.Dispatch(RetryEvent{game.HasInternetConnection()});
    return "";
}

std::string SetPrivacy(Driver&, Arguments& arguments) {
    const bool isChild = arguments.Either("child", "adult");
    arguments.End();
    Hosted<HeadlessCoppaManager>().SetChild(isChild);
    return "";
}

std::string SetBan(Driver&, Arguments& arguments) {
    const bool isBanned = arguments.Either("on", "off");
    arguments.End();
    HostedProfile().SetBannedFromGame(isBanned);
    return "";
}

std::string SetWrapperLanguages(Driver& driver, Arguments& arguments) {
    std::vector<std::string>& codes = driver.GetWorld().wrapperLanguages;
    // Replaces the earlier list and asks for at least one code; the loop adds the rest, so
    // `languages de fr` leaves de and fr.
    codes = {std::string(arguments.Word("CODE"))};
    while (!arguments.IsEmpty()) codes.emplace_back(arguments.Word("CODE"));
    return "";
}

std::string AskForLanguage(Driver&, Arguments& arguments) {
    arguments.End();
    // Checked first, so that outside the menus no trigger is sent.
    if (!Hosted<StateMachine>().IsIn("@menu")) throw CommandError("the language is asked for only in the menus");
    GameLogic::EmitTrigger("show_language_selection");
    return "";
}

}  // namespace quartermile
