#include "console/outside_account.h"

#include "console/arguments.h"
#include "console/driver.h"
#include "headless/online/headless_social_service.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/settings/headless_coppa_manager.h"
#include "headless/states/state_machine.h"
#include "host/engine/format.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

/// Takes the last argument, which must be one of the two words; true for the first.
bool Either(Arguments& arguments, std::string_view first, std::string_view second) {
    const std::string choice = Format("%s or %s", first, second);
    const std::string_view word = arguments.Word(choice);
    arguments.End();
    if (word != first && word != second) throw CommandError(Format("say %s, not \"%s\"", choice, word));
    return word == first;
}

HeadlessSocialService& PendingLogin() {
    auto& social = Hosted<HeadlessSocialService>();
    if (!social.IsLoginPending()) throw CommandError("no login waits for an answer");
    return social;
}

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
    const bool allowed = Either(arguments, "allow", "refuse");
    FinishedLogin().SetFriendsPermission(allowed);
    return "";
}

std::string RetryConnection(Driver&, Arguments& arguments) {
    arguments.End();
    Game& game = Game::GetInstance();
    game.Dispatch(RetryEvent{game.HasInternetConnection()});
    return "";
}

std::string SetPrivacy(Driver&, Arguments& arguments) {
    Hosted<HeadlessCoppaManager>().SetChild(Either(arguments, "child", "adult"));
    return "";
}

std::string SetBan(Driver&, Arguments& arguments) {
    HostedProfile().SetBannedFromGame(Either(arguments, "on", "off"));
    return "";
}

std::string SetWrapperLanguages(Driver& driver, Arguments& arguments) {
    std::vector<std::string>& codes = driver.GetWorld().wrapperLanguages;
    codes = {std::string(arguments.Word("CODE"))};
    while (!arguments.IsEmpty()) codes.emplace_back(arguments.Word("CODE"));
    return "";
}

std::string AskForLanguage(Driver&, Arguments& arguments) {
    arguments.End();
    if (!Hosted<StateMachine>().IsIn("@menu")) throw CommandError("the language is asked for only in the menus");
    GameLogic::EmitTrigger("show_language_selection");
    return "";
}

}  // namespace quartermile
