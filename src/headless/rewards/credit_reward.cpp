/*
 * Pays out a reward by its type. Most types are a single call on the player's profile; a chest is
 * first generated and opened, and its cards and blueprints are then credited one by one.
 */
#include "headless/rewards/credit_reward.h"

#include "host/engine/assertion.h"
#include "host/services/chest_generator.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

void CreditChest(const CardsDropRule& rule) {
    ChestGenerator& generator = ChestGenerator::GetInstance();
    const ChestPtr chest = generator.GenerateChest(rule);
    // Checked before the chest is used, as the lines below dereference it.
    Assert(chest != nullptr, "there is no such chest rule");

    // Opened before its contents are read for the profile.
    generator.OpenChest(*chest);
    for (const UpgradeCard& card : chest->bikeUpgradeCards) Profile().AddBikeUpgradeCards(card);
    for (const Blueprint& blueprint : chest->blueprints) Profile().AddBlueprint(blueprint);
    // The session shares the chest, so it outlives this call.
    Session().generatedChest = chest;
}

}  // namespace

// Within the function the enumerators hide the types `Blueprint` and `UpgradeCard`, so code that
// needs those types belongs outside, as in `CreditChest`. A type without a case would be credited
// nothing, so a new one needs its own line.
void CreditReward(const Reward& reward) {
    using enum Reward::Type;
    PlayerProfile& profile = Profile();
    switch (reward.type) {
        case SoftCurrency: return profile.AddSoftCurrency(reward.currencyAmount);
        case HardCurrency: return profile.AddHardCurrency(reward.currencyAmount);
        case BlackMarketCurrency: return profile.AddBlackMarketCurrency(reward.currencyAmount);
        case Blueprint: return profile.AddBlueprint(reward.blueprint);
        case Chest: return CreditChest(reward.cardsRule);
        case UpgradeCard: return profile.AddBikeUpgradeCards(reward.card);
        case Prestige: return profile.IncreasePrestige(reward.prestigeAmount);
        case Helmet: return profile.AddHelmet(reward.helmetId);
        case NitroEffect: return profile.AddNitroEffect(reward.nitroEffectId);
    }
}

}  // namespace quartermile
