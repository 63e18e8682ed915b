/*
 * Takes a list of currencies and cards from the profile as one payment. Each item is taken in turn
 * and what was really taken is remembered; the first currency that falls short makes the
 * remembered items go back. Nothing is checked in advance, so the profile does change for a moment
 * even when the payment fails.
 */
#include "ui/script_transaction.h"

#include <algorithm>
#include <array>
#include <optional>

#include "host/engine/assertion.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

using Item = ScriptTransaction::Item;

// The pair of profile calls for one currency. The removal answers false when the player is short,
// and the addition is told that the credit is a refund.
struct Currency {
    bool (PlayerProfile::*remove)(int amount);
    void (PlayerProfile::*add)(int amount, Credit credit);
};

/// In the order of `ScriptTransactionItemType`.
constexpr std::array<Currency, 3> kCurrencies{{
    {&PlayerProfile::RemoveSoftCurrency, &PlayerProfile::AddSoftCurrency},
    {&PlayerProfile::RemoveHardCurrency, &PlayerProfile::AddHardCurrency},
    {&PlayerProfile::RemoveBlackMarketCurrency, &PlayerProfile::AddBlackMarketCurrency},
}};

// The enumeration starts at 1 and the table at 0, so black market currency, 3, is found at index
// 2. Upgrade cards, 4, would point past the end, so callers must deal with cards first.
const Currency& CurrencyOf(const Item& item) { return kCurrencies[static_cast<std::size_t>(item.type) - 1]; }

int AmountOf(const Item& item) {
    const int* amount = std::get_if<int>(&item.amount);
    Assert(amount != nullptr, "a currency of a transaction has no amount");
    return *amount;
}

/// What was really taken, so that a give-back cannot make cards out of nothing; none when the player is short.
std::optional<Item> Take(Item item) {
    if (auto* cards = std::get_if<UpgradeCard>(&item.amount)) {
        // The count is lowered in the local copy: if 5 cards are asked for and the player has 3,
        // then 3 are removed, and 3 is also the count that a give-back restores.
        cards->count = std::min(cards->count, Profile().GetUpgradeCardsCount(*cards));
        Profile().RemoveBikeUpgradeCards(*cards);
    } else if (!(Profile().*CurrencyOf(item).remove)(AmountOf(item))) {
        return std::nullopt;
    }
    return item;
}

void GiveBack(const Item& item) {
    if (const auto* cards = std::get_if<UpgradeCard>(&item.amount)) {
        // The count is zero when the player had no such card, and then there is nothing to
        // restore.
        if (cards->count > 0) Profile().AddBikeUpgradeCards(*cards);
    } else {
        (Profile().*CurrencyOf(item).add)(AmountOf(item), Credit::Refund);
    }
}

}  // namespace

ScriptTransaction::ScriptTransaction(std::vector<Item> items) : items_(std::move(items)) {
    for (const Item& item : items_) {
        Assert(
            std::holds_alternative<UpgradeCard>(item.amount) == (item.type == ScriptTransactionItemType::UpgradeCard),
            "the amount of a transaction item must fit its type");
    }
}

bool ScriptTransaction::Perform() const {
    std::vector<Item> performed;
    for (const Item& item : items_) {
        std::optional<Item> taken = Take(item);
        if (!taken) {
            // With 100 soft taken and hard currency short, the 100 soft are added again. The item
            // that failed is not in the list, so it is not given back.
            std::ranges::for_each(performed, GiveBack);
            return false;
        }
        performed.push_back(std::move(*taken));
    }
    return true;
}

}  // namespace quartermile
