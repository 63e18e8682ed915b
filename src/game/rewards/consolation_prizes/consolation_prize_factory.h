#pragma once

#include <string>

#include "game/logic.h"
#include "game/rewards/kind_registry.h"
#include "host/services/consolation_prize_manager.h"

namespace quartermile {

/// A kind's id is also the name of its definition.
struct ConsolationPrizeFactory
    : KindRegistry<ConsolationPrize, const std::string&, const std::string&, const Reward&, RewardingTaskState>,
      SharedRecord<ConsolationPrizeFactory> {
    ConsolationPrizeFactory() : KindRegistry("ConsolationPrize") {}
};

/// The prizes of one race: one of every kind, then the bonuses of the equipped helmet and trail.
ConsolationPrizes CreateConsolationPrizes();

/// Hands the builder to the host.
void LoadConsolationPrizeFactory();

}  // namespace quartermile
