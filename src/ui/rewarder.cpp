/*
 * Credits reward items to the player's profile. A rewarder walks its list in order and sends each
 * item to the profile call of its type, reading the payload through checked getters. Granting a
 * box uses the same path: the chest is generated, opened, credited as a single item and then left
 * in the session with its rule.
 */
#include "ui/rewarder.h"

#include "host/engine/assertion.h"
#include "host/engine/log.h"
#include "host/services/chest_generator.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

// The type and the payload of an item are set separately, so the compiler accepts a soft-currency
// item that holds a chest. Asking for a pointer gives null on such a mismatch, which the assertion
// then reports.
template <class Payload>
const Payload& PayloadOf(const RewardItem& item) {
    const Payload* payload = std::get_if<Payload>(&item.payload);
    Assert(payload != nullptr, "the reward item lacks the payload of its type");
    return *payload;
}

// Each case returns, so the end of the function is reached only by a value that is not in the
// enumeration, such as 8, since the last type is 7. A new type needs a case here and a payload
// that fits it.
void CreditItem(const RewardItem& item, PlayerProfile& profile) {
    switch (item.type) {
        case RewardItemType::SoftCurrency:
            WriteLog("[REWARDER] Adding soft: %d", item.GetAmount());
            return profile.AddSoftCurrency(item.GetAmount());
        case RewardItemType::HardCurrency:
            WriteLog("[REWARDER] Adding hard: %d", item.GetAmount());
            return profile.AddHardCurrency(item.GetAmount());
        case RewardItemType::BlackMarketCurrency:
            WriteLog("[REWARDER] Adding bmc: %d", item.GetAmount());
            return profile.AddBlackMarketCurrency(item.GetAmount());
        case RewardItemType::Blueprint:
            WriteLog("[REWARDER] Adding blueprint");
            return profile.AddBlueprint(item.GetBlueprint());
        case RewardItemType::Chest:
            WriteLog("[REWARDER] Adding chest cards");
            // One chest can hold several kinds of cards, and each goes to the profile with its own
            // count.
            for (const UpgradeCard& card : item.GetChest().bikeUpgradeCards) profile.AddBikeUpgradeCards(card);
            return;
        case RewardItemType::UpgradeCard:
            WriteLog("[REWARDER] Adding upgrade card");
            return profile.AddBikeUpgradeCards(item.GetCard());
        case RewardItemType::Prestige:
            WriteLog("[REWARDER] Adding prestige: %d", item.GetAmount());
            return profile.IncreasePrestige(item.GetAmount());
    }
    AssertionFailed(Format("no way to credit a reward item of type %d", item.type));
}

}  // namespace

int RewardItem::GetAmount() const { return PayloadOf<int>(*this); }

const Blueprint& RewardItem::GetBlueprint() const { return PayloadOf<Blueprint>(*this); }

// Two things can be wrong here: the payload may be of another type, or it may be a chest pointer
// that is null. The second passes the first check and needs its own.
const Chest& RewardItem::GetChest() const {
    const ChestPtr& chest = PayloadOf<ChestPtr>(*this);
    Assert(chest != nullptr, "the reward item has no chest");
    return *chest;
}

const UpgradeCard& RewardItem::GetCard() const { return PayloadOf<UpgradeCard>(*this); }

void Rewarder::Claim() const {
    for (const RewardItem& item : items_) CreditItem(item, Profile());
}

bool GrantBox(const CardsDropRule& rule) {
    ChestGenerator& generator = ChestGenerator::GetInstance();
    const ChestPtr chest = generator.GenerateChest(rule);
    // This test comes before any change, so a failed draw leaves the profile and the session's
    // previous chest as they were.
    if (!chest) return false;
    generator.OpenChest(*chest);
    chest->SortContents(false);
    Rewarder({{RewardItemType::Chest, chest}}).Claim();
    // The session receives the same chest that was just credited, so the scene shows what the
    // player already owns and must not credit it again.
    Session().generatedChest = chest;
    Session().cardsDropRule = rule;
    return true;
}

}  // namespace quartermile
