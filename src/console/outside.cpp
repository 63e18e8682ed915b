/*
 * Holds the table of things that the world can do to the game, and the handlers for time,
 * connection and chests; the table's other handlers come from the account and online headers. The
 * handlers here finish with their arguments before they touch the game, then act on the host or on
 * a hosted service. They answer with an empty string when done, and throw `CommandError` for a
 * chest rule that does not exist.
 */
#include "console/outside.h"

#include "console/arguments.h"
#include "console/command_error.h"
#include "console/driver.h"
#include "console/outside_account.h"
#include "console/outside_online.h"
#include "headless/headless_game.h"
#include "headless/headless_host.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/engine/format.h"
#include "host/services/chest_generator.h"

namespace quartermile {
namespace {

// 31,536,000 seconds, the most that one `time` command may skip.
constexpr double kYear = 365 * 24 * 3600;

// The lower bound of 0 keeps time from running backwards, and the whole span goes to the host in
// one call.
std::string PassTime(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Number("SECONDS", 0, kYear);
    arguments.End();
    driver.GetHost().SkipTime(seconds);
    return "";
}

// The state is a template argument because the handlers in the table share one signature, with no
// room for it; `offline` and `online` are two instances.
template <bool kConnected>
std::string SetConnection(Driver&, Arguments& arguments) {
    arguments.End();
    Hosted<HeadlessGame>().SetConnected(kConnected);
    return "";
}

std::string GiveChest(Driver&, Arguments& arguments) {
    const std::string rule(arguments.Word("RULE"));
    arguments.End();
    const ChestPtr chest = ChestGenerator::GetInstance().GenerateChest(rule);
    // Checked before the profile is touched, as the chest is dereferenced below.
    if (!chest) throw CommandError(Format("there is no chest rule \"%s\"", Quoted(rule)));
    HostedProfile().AddChest(*chest);
    return "";
}

// A row gives the word, its arguments, the help text and the handler. A new handler needs the
// signature of the others.
constexpr Command kOutsideCommands[] = {
    {"time", "SECONDS", "so much time passes at once, as while the device sleeps", PassTime},
    {"offline", "", "the connection drops", SetConnection<false>},
    {"online", "", "the connection returns", SetConnection<true>},
    {"chest", "RULE", "a chest of that rule, such as gift, is sent to the player's inventory", GiveChest},
    {"retry", "", "the player asks the device to try the connection again", RetryConnection},
    {"login", "NAME", "the social network accepts the pending login", AcceptLogin},
    {"login-fails", "", "the social network refuses it", RefuseLogin},
    {"login-revoked", "", "the social network throws the player out", RevokeLogin},
    {"friends", "allow|refuse", "the player answers whether the game may see friends", AnswerFriendsPermission},
    {"privacy", "child|adult", "the children's-privacy rules forbid or allow social features", SetPrivacy},
    {"ban", "on|off", "the maker bans the player, or lifts the ban", SetBan},
    {"languages", "CODE...", "the distributor's wrapper offers these languages", SetWrapperLanguages},
    {"ask-language", "", "the platform asks the player to choose a language", AskForLanguage},
    {"name", "TEXT", "the player types this on the device's keyboard", TypeName},
    {"boards", "fail|work", "the leaderboard service fails every request, or works again", SetBoards},
    {"conflict", "KIND", "the online profile differs: cloud, or when logged in account, mergeable, empty",
     RaiseConflict},
    {"save", "mandatory|optional", "customer care sends a profile", SendSave},
    {"gift", "KIND AMOUNT TEXT", "customer care gives soft or hard currency, or with a minus takes it", SendGift},
    {"message", "KIND TEXT", "customer care writes: plain, reset-age or reset-profile", SendMessage},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Command> OutsideCommands() { return kOutsideCommands; }

}  // namespace quartermile
