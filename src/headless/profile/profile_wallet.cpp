/*
 * Keeps one balance for each currency in an array indexed by reward type. IndexOf guards each
 * access by type, while loading and saving go by position.
 */
#include "headless/profile/profile_wallet.h"

#include <nlohmann/json.hpp>

#include "headless/data/headless_game_data.h"
#include "headless/profile/saturating.h"
#include "host/engine/assertion.h"

namespace quartermile {
namespace {

// The order must match both the numbering of Reward::Type and the order in which the constructor
// fills balances_.
constexpr std::array kCurrencyKeys{"soft", "hard", "market"};

std::size_t IndexOf(Reward::Type currency) {
    // A negative value would turn into a huge one here, so the single comparison below covers both
    // ends.
    const auto index = static_cast<std::size_t>(currency);
    Assert(index < kCurrencyKeys.size(), "the reward type is not a currency");
    return index;
}

}  // namespace

ProfileWallet::ProfileWallet() {
    const StartingKit& kit = Hosted<HeadlessGameData>().GetStartingKit();
    balances_ = {kit.softCurrency, kit.hardCurrency, kit.blackMarketCurrency};
}

ProfileWallet::ProfileWallet(const DataReader& data) {
    for (std::size_t i = 0; i < balances_.size(); ++i) balances_[i] = data[kCurrencyKeys[i]].Int();
}

Json ProfileWallet::Save() const {
    Json data;
    for (std::size_t i = 0; i < balances_.size(); ++i) data[kCurrencyKeys[i]] = balances_[i];
    return data;
}

int ProfileWallet::GetBalance(Reward::Type currency) const { return balances_[IndexOf(currency)]; }

int ProfileWallet::Add(Reward::Type currency, int amount) {
    int& balance = balances_[IndexOf(currency)];
    const int before = balance;
    balance = SaturatingAdd(balance, std::max(amount, 0));
    // A negative amount counts as 0. Near the largest int only what fits is added, and the
    // difference tells the caller how much.
    return balance - before;
}

bool ProfileWallet::Remove(Reward::Type currency, int amount) {
    int& balance = balances_[IndexOf(currency)];
    if (amount < 0 || amount > balance) return false;
    balance -= amount;
    return true;
}

}  // namespace quartermile
