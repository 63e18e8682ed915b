#pragma once

#include <set>

#include "host/engine/events.h"
#include "host/services/reward.h"

namespace quartermile {

/// Leads from the race results through a screen for each prize that was paid. The graph asks "prizeIsDue" and runs
/// "openNextPrize"; what is still due when the race level goes is never shown.
class PrizeRoad final : private EventReceiver {
public:
    PrizeRoad();

private:
    /// In the order shown.
    enum class Stop { BossMessage, Chest, UpgradeCard, HardCurrency, Blueprint };

    void OnRaceDecided();
    void OnRewardObtained(const RewardObtainedEvent& event);
    void OpenNext();

    bool afterRace_ = false;
    std::set<Stop> due_;
};

}  // namespace quartermile
