#include "ui/daily_task_widgets.h"

#include <string>

#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/sprites_storage.h"
#include "ui/career/reward_boxes.h"

namespace quartermile {

Sprite GetCurrencyIcon(const Reward& reward) {
    return reward.type == Reward::Type::HardCurrency ? Sprites().GetHardCurrencyIcon()
                                                     : Sprites().GetSoftCurrencyIcon();
}

void ShowDailyTaskReward(const Reward& reward, Widget& currencyBox, std::string_view amountText, Widget& blueprintBox) {
    currencyBox.SetVisible(reward.type == Reward::Type::SoftCurrency || reward.type == Reward::Type::HardCurrency);
    blueprintBox.SetVisible(reward.type == Reward::Type::Blueprint);

    if (currencyBox.IsVisible()) {
        currencyBox.Require<Picture>("Movie")->SetSprite(GetCurrencyIcon(reward));
        currencyBox.Require<TextLabel>("number")->SetText(amountText);
    } else if (blueprintBox.IsVisible()) {
        FillBlueprintBox(blueprintBox, reward.blueprint);
        blueprintBox.Require<TextLabel>("number")->SetText(std::to_string(reward.blueprint.count));
    }
}

void LogPresses(ScreenLayout& layout, ListenerGroup& listeners, std::string_view className) {
    listeners.Add<PushButtonPressedEvent>(layout, [className](const PushButtonPressedEvent& press) {
        WriteLog("%s:OnButtonPressed(%s)", className, press.button->GetId());
    });
    listeners.Add<ButtonBoxPressedEvent>(layout, [className](const ButtonBoxPressedEvent& press) {
        WriteLog("%s:OnButtonContainerPressed(%s)", className, press.button->GetId());
    });
    listeners.Add<TouchSensorPressedEvent>(layout, [className](const TouchSensorPressedEvent& press) {
        WriteLog("%s:OnSensorPressed(%s)", className, press.sensor->GetId());
    });
}

}  // namespace quartermile
