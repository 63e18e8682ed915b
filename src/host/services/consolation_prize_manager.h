#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/host.h"
#include "host/services/reward.h"
#include "host/services/reward_subscriber.h"

namespace quartermile {

/// Soft currency for something that the player did in one race, won or lost.
class ConsolationPrize : public RewardSubscriber {
public:
    ConsolationPrize(std::string id, std::string name, Reward reward, RewardingTaskState state)
        : id(std::move(id)), name(std::move(name)), reward(std::move(reward)), state_(state) {}

    void ExecuteOnce() { state_ = {state_.executionCount + 1, true}; }
    int GetExecutionCount() const { return state_.executionCount; }
    bool IsCompleted() const { return state_.completed; }
    int GetEarnedAmount() const { return reward.currencyAmount * state_.executionCount; }

    const std::string id;
    /// A text, or a key with its leading "$".
    const std::string name;
    /// What one execution pays.
    const Reward reward;

private:
    RewardingTaskState state_;
};

using ConsolationPrizes = std::vector<std::unique_ptr<ConsolationPrize>>;

/// Takes the logic's builder of the prizes of one race.
class ScriptConsolationPrizeGenerator : public Service<ScriptConsolationPrizeGenerator> {
public:
    using Factory = std::function<ConsolationPrizes()>;

    void SetFactory(Factory factory) { factory_ = std::move(factory); }
    ConsolationPrizes Generate() const { return factory_(); }

private:
    Factory factory_;
};

class ConsolationPrizeManager : public Service<ConsolationPrizeManager> {
public:
    /// Those of the loaded race, in the builder's order. They have counted the finish before `Game` hears of it.
    virtual const ConsolationPrizes& GetPrizes() const = 0;
};

}  // namespace quartermile
