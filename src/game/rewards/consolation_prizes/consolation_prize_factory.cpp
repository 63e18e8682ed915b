/*
 * Builds the consolation prizes for the host. CreateConsolationPrizes makes one per registered
 * kind, with the name and reward taken from the kind's definition, and then adds bonuses for the
 * selected helmet and nitro effect. Those two are not registered: they depend on the session's
 * selection and listen to nothing.
 */
#include "game/rewards/consolation_prizes/consolation_prize_factory.h"

#include "game/rewards/definitions.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"

namespace quartermile {
namespace {

enum class VanityItemType { Helmet = 1, NitroEffect };

/// Earned by turning up with the item, so it is completed before the race begins.
class VanityItemUseConsolationPrize final : public ConsolationPrize {
public:
    VanityItemUseConsolationPrize(int bonus, VanityItemType type)
        : ConsolationPrize(Description(type), Description(type), SoftCurrencyReward(bonus), {}) {
        // No event will complete this prize later, so the constructor does.
        ExecuteOnce();
    }

private:
    static const char* Description(VanityItemType type) {
        return type == VanityItemType::Helmet ? "$STR_HELMET_EQUIPPED" : "$STR_NITRO_EFFECT_EQUIPPED";
    }
};

void AddVanityPrize(ConsolationPrizes& prizes, const VanityItemData* item, VanityItemType type) {
    // A null item counts as a bonus of 0, and a bonus of 0 or less adds no prize.
    const int bonus = item ? item->vanityItemRewards.softCurrency : 0;
    if (bonus > 0) prizes.push_back(std::make_unique<VanityItemUseConsolationPrize>(bonus, type));
}

}  // namespace

ConsolationPrizes CreateConsolationPrizes() {
    ConsolationPrizes prizes;
    for (const auto& [id, create] : ConsolationPrizeFactory::GetInstance().GetRecords()) {
        const Definition& definition = RequireEntityByName(id);
        // The definition's Reward is a path to another entity, so two lookups lead to the reward.
        const Reward reward = GetReward(RequireEntityByPath(definition.GetString("Reward")));
        prizes.push_back(create(id, definition.GetString("Name"), reward, RewardingTaskState{}));
    }

    const GameData& data = GameData::GetInstance();
    AddVanityPrize(prizes, data.GetHelmet(Session().selectedHelmetId), VanityItemType::Helmet);
    AddVanityPrize(prizes, data.GetNitroEffect(Session().playerNitroEffectId), VanityItemType::NitroEffect);
    return prizes;
}

void LoadConsolationPrizeFactory() {
    ScriptConsolationPrizeGenerator::GetInstance().SetFactory(CreateConsolationPrizes);
}

}  // namespace quartermile
