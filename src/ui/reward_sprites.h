#pragma once

#include <memory>

#include "host/engine/sprite.h"
#include "host/services/reward.h"
#include "ui/card.h"

namespace quartermile {

struct RewardSpriteHelper {
    /// The icon of a reward in a list; the garage icon for a kind that has none of its own.
    static Sprite GetSprite(const Reward& reward);
};

namespace UI {

class RewardWidgetFactory final : public CardFactory {
public:
    /// The tile of a card or a blueprint; null for any other reward.
    static std::unique_ptr<CardWidget> CreateRewardItemWidget(const Reward& reward);
};

}  // namespace UI
}  // namespace quartermile
