#pragma once

#include <array>

#include "headless/content/data_reader.h"
#include "host/services/reward.h"

namespace quartermile {

/// The balances of the three currencies, each named by its reward type.
class ProfileWallet {
public:
    /// Holds what a new player has.
    ProfileWallet();
    explicit ProfileWallet(const DataReader& data);
    Json Save() const;

    int GetBalance(Reward::Type currency) const;
    /// Answers with how much there was room for.
    int Add(Reward::Type currency, int amount);
    /// Takes all or, answering false, nothing.
    bool Remove(Reward::Type currency, int amount);

private:
    std::array<int, 3> balances_{};
};

}  // namespace quartermile
