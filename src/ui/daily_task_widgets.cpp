/*
 * Shows a daily task's reward in one of two boxes, chosen by its type.
 */
#include "ui/daily_task_widgets.h"

#include <string>

#include "ui/reward_boxes.h"
#include "ui/reward_sprites.h"

namespace quartermile {

void ShowDailyTaskReward(const Reward& reward, Widget& currencyBox, std::string_view amountText, Widget& blueprintBox) {
    currencyBox.SetVisible(reward.type == Reward::Type::SoftCurrency || reward.type == Reward::Type::HardCurrency);
    blueprintBox.SetVisible(reward.type == Reward::Type::Blueprint);

    // A reward that is neither currency nor blueprint leaves both boxes hidden and unfilled. For
    // blueprints `amountText` is ignored, and the number comes from the blueprint's own count.
    if (currencyBox.IsVisible()) {
        currencyBox.Require<Picture>("Movie")->SetSprite(RewardSpriteHelper::GetSprite(reward));
        currencyBox.Require<TextLabel>("number")->SetText(amountText);
    } else if (blueprintBox.IsVisible()) {
        FillBlueprintBox(blueprintBox, reward.blueprint);
        blueprintBox.Require<TextLabel>("number")->SetText(std::to_string(reward.blueprint.count));
    }
}

}  // namespace quartermile
