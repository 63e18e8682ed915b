/*
 * Turns what a race pays out into a series of screens for the state graph to visit. The decided
 * race opens the collecting, matching reward events add stops to an ordered set, and each run of
 * the graph's action takes one stop out and emits its trigger. Once the set is empty, a further
 * run emits the trigger that leaves the results. Clearing the level drops whatever is left and
 * closes the collecting.
 */
#include "headless/rewards/prize_road.h"

#include <array>

#include "headless/host_events.h"
#include "headless/states/state_machine.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/race_event.h"

namespace quartermile {

PrizeRoad::PrizeRoad() {
    StateMachine& machine = Hosted<StateMachine>();
    machine.AddCondition("prizeIsDue", [this] { return !due_.empty(); });
    machine.AddAction("openNextPrize", [this] { OpenNext(); });
    machine.AddAction("skipBossMessage", [this] { due_.erase(Stop::BossMessage); });

    listeners_.Add<RaceDecidedEvent, &PrizeRoad::OnRaceDecided>(Hosted<HostEvents>(), this);
    listeners_.Add<&PrizeRoad::OnRewardObtained>(Game::GetInstance(), this);
    listeners_.Add<LevelClearingEvent>(Hosted<HostEvents>(), [this] {
        afterRace_ = false;
        due_.clear();
    });
}

void PrizeRoad::OnRaceDecided() {
    afterRace_ = true;
    if (CurrentRaceInfo().levelInfo.type == TrackType::Boss && Race().DidPlayerWin()) due_.insert(Stop::BossMessage);
}

void PrizeRoad::OnRewardObtained(const RewardObtainedEvent& event) {
    if (!afterRace_) return;
    // The popups show the race's own reward, so what is paid beside it has none.
    const GameLevelInfo& level = CurrentRaceInfo().levelInfo;
    if (!level.reward || !level.reward->GetRewardItemByType(event.reward.type)) return;

    // The set holds each stop once, so two rewards of one type lead to a single screen.
    switch (event.reward.type) {
        case Reward::Type::Chest:
            if (level.type == TrackType::SideJob) Session().chestType = Chest::Type::SideJob;
            due_.insert(Stop::Chest);
            break;
        case Reward::Type::UpgradeCard: due_.insert(Stop::UpgradeCard); break;
        case Reward::Type::HardCurrency: due_.insert(Stop::HardCurrency); break;
        case Reward::Type::Blueprint: due_.insert(Stop::Blueprint); break;
        default: break;
    }
}

void PrizeRoad::OpenNext() {
    if (due_.empty()) {
        const bool wasStarTask = CurrentRaceInfo().levelInfo.type == TrackType::StarTask;
        return GameLogic::EmitTrigger(wasStarTask ? "to_GS_StartTasks" : "redirectToCareer");
    }
    // Indexed by the value of `Stop`, so the two lists must keep the same order and length. With
    // Chest and Blueprint due, the first run takes 1 and emits "to_GS_OpenChest", the second takes
    // 4 and emits "show_blueprint_prize".
    constexpr std::array kTriggers{"show_boss_verdict", "to_GS_OpenChest", "show_card_prize",
                                   "show_hard_currency_prize", "show_blueprint_prize"};
    GameLogic::EmitTrigger(kTriggers[static_cast<std::size_t>(due_.extract(due_.begin()).value())]);
}

}  // namespace quartermile
