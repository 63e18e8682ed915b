#pragma once

#include <string_view>

#include "host/services/leaderboard.h"

namespace quartermile {

/// Posts the player's entry; called whenever something that it shows may have changed. Needs `ONLINE_MODE`.
void PostProfileStatisticToLeaderboard();

/// Retires the player's present entry, then begins the social login. Needs `ONLINE_MODE`.
void OnlineLoginToFacebook();

/// Builds the entry from the profile and posts it to each of the player's boards, unless the player has no name.
void PostProfileInfoToLeaderboard(bool noLongerUse);

void PostParamsToLeaderboard(std::string_view boardName, const Leaderboard::ToSendParams& params);

}  // namespace quartermile
