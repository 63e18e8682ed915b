/*
 * Connects the online code to the events of `Game`: a changed user name posts the profile to the
 * leaderboard, and shutdown ends the listening.
 */
#include "online/online_package.h"

#include "game/cheats/cheat.h"
#include "game/logic.h"
#include "host/engine/log.h"
#include "host/services/game.h"
#include "host/services/player_profile.h"
#include "online/online_user.h"

namespace quartermile {
namespace {

// Keeps the listeners reachable from both the loading and the shutdown handler.
struct OnlinePackage : SharedRecord<OnlinePackage> {
    ListenerGroup listeners;
};

void Online_OnUserNameChangedEvent(const UserNameChangedEvent&) { PostProfileStatisticToLeaderboard(); }

void Online_OnGameShutdown(const GameShutdownEvent&) {
    WriteLog("Online_OnGameShutdown");
    // Drops both listeners, including the one now running.
    OnlinePackage::GetInstance().listeners.Clear();
}

}  // namespace

void LoadOnlinePackage() {
    ListenerGroup& listeners = OnlinePackage::GetInstance().listeners;
    listeners.Add<&Online_OnUserNameChangedEvent>(Game::GetInstance());
    listeners.Add<&Online_OnGameShutdown>(Game::GetInstance());

    // Posts by the same function as a name change, but on demand.
    Cheat::RegisterDebugCommandHandler("Force to post player entry to leaderboard", PostProfileStatisticToLeaderboard);
}

}  // namespace quartermile
