/*
 * Answers which of the game's waits on the outside world are open at this moment, and with which
 * console command each can be answered. A fixed table pairs a yes-or-no question about the running
 * game with a command and its caption, and the questions are asked afresh on every call.
 */
#include "console/outside_waits.h"

#include "headless/online/headless_leaderboards.h"
#include "headless/online/headless_social_service.h"
#include "headless/screens/name_change_popups.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

bool IsKeyboardShown() { return Hosted<NameChangePopups>().IsKeyboardShown(); }
bool IsLoginPending() { return Hosted<HeadlessSocialService>().IsLoginPending(); }
bool IsPermissionAsked() { return Hosted<HeadlessSocialService>().IsPermissionAsked(); }
bool IsOffline() { return !Game::GetInstance().HasInternetConnection(); }
bool AreBoardsRetrying() { return Hosted<HeadlessLeaderboardMgr>().IsRetrying(); }

// Holds the question as a function pointer, so the table can be built at compile time while the
// answer is read only when asked.
struct Wait {
    bool (*isOpen)();
    OutsideWait answer;
};

// One wait may have several rows, one for each way it can end: a pending login yields both the
// accepting and the refusing command.
constexpr Wait kWaits[] = {
    {IsKeyboardShown, {"outside name TEXT", "type TEXT on the device's keyboard"}},
    {IsLoginPending, {"outside login NAME", "the social network lets the player in as NAME"}},
    {IsLoginPending, {"outside login-fails", "the social network refuses the login"}},
    {IsPermissionAsked, {"outside friends allow|refuse", "the player answers whether the game may see friends"}},
    {IsOffline, {"outside online", "the connection returns"}},
    {AreBoardsRetrying, {"outside boards work", "the leaderboard service answers again"}},
};

}  // namespace

// Keeps the table's order. With a login pending while offline, the result is the two login rows,
// then "outside online". The views stay valid after the return because they point at string
// literals.
std::vector<OutsideWait> OpenOutsideWaits() {
    std::vector<OutsideWait> open;
    for (const auto& [isOpen, answer] : kWaits) {
        if (isOpen()) open.push_back(answer);
    }
    return open;
}

}  // namespace quartermile
