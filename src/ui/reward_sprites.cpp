/*
 * Chooses how a reward is pictured, either as a plain icon or as a full tile. The icon lookup has
 * an answer for any type, while the tile exists for two types only.
 */
#include "ui/reward_sprites.h"

#include "host/services/sprites_storage.h"

namespace quartermile {

Sprite RewardSpriteHelper::GetSprite(const Reward& reward) {
    const SpritesStorage& sprites = Sprites();
    switch (reward.type) {
        case Reward::Type::SoftCurrency: return sprites.GetSoftCurrencyIcon();
        case Reward::Type::HardCurrency: return sprites.GetHardCurrencyIcon();
        // The icon follows the card's subsystem alone, so cards of different rarity look the same
        // in a list.
        case Reward::Type::UpgradeCard: return sprites.GetSubsystemSprite(reward.card.subsystemType);
        case Reward::Type::Blueprint: return sprites.GetBlueprintIcon();
        case Reward::Type::Chest: return sprites.GetLadderChestIconSprite();
        case Reward::Type::Helmet: return sprites.GetHelmetSprite(reward.helmetId);
        case Reward::Type::NitroEffect: return sprites.GetNitroEffectSprite(reward.nitroEffectId);
        default: return sprites.GetGarageIcon();
    }
}

// The tiles come from the inherited card factory. Since other rewards give null, a caller that
// walks a mixed list must test the result before using it.
std::unique_ptr<UI::CardWidget> UI::RewardWidgetFactory::CreateRewardItemWidget(const Reward& reward) {
    if (reward.type == Reward::Type::Blueprint) return CreateBlueprintCard(reward.blueprint);
    if (reward.type == Reward::Type::UpgradeCard) return CreateCard(reward.card);
    return nullptr;
}

}  // namespace quartermile
