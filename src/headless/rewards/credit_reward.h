#pragma once

#include "host/services/reward.h"

namespace quartermile {

/// Gives the player a reward that the host itself pays. A chest is opened at once and becomes the session's
/// `generatedChest`.
void CreditReward(const Reward& reward);

}  // namespace quartermile
