/*
 * Reveals the cards of an opened chest one after another, then lets the player leave for the
 * garage or go on. While the reveals run, the buttons are hidden and the container is disabled, so
 * a tap reaches the sensor and skips the rest. A watch on the queue brings the buttons back, and a
 * delay later the container takes touches again. Both ways out send the leave event for the chest
 * scene before any trigger.
 */
#include "ui/popups/chest_prize_popup.h"

#include <utility>

#include "host/engine/layout_registry.h"
#include "host/engine/widgets.h"
#include "host/services/chest_scene_events.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/global_params.h"
#include "host/services/scene_world.h"
#include "host/services/shop_category.h"
#include "ui/base.h"
#include "ui/popups/card_anim_task.h"
#include "ui/popups/prize_line_popup.h"

namespace quartermile {
namespace {

void LeaveChestScene() { Game::GetInstance().Dispatch(ChestSceneLeaveEvent{}); }

class ChestPrizePopUp final : public PrizeLinePopUp {
public:
    using PrizeLinePopUp::PrizeLinePopUp;

    void DidLoad() override {
        if (revealParticleSample_) revealParticleSample_->SetVisible(false);
        PrizeLinePopUp::DidLoad();
        SetGarageButtonVisibility(false);
        SetForwardButtonVisibility(false);
        // Taps now reach the sensor beneath.
        rootContainer_->SetEnabled(false);
    }

private:
    void InitItems() override {
        const ChestPtr chest = Session().generatedChest;
        Assert(chest != nullptr, "there is no chest to show");
        for (const UpgradeCard& card : chest->bikeUpgradeCards) {
            // The same task goes into the queue, which plays it, and into the list, which a skip
            // uses to end it.
            animationQueue_->Add(animQueueParts_.emplace_back(MakeCardReveal(card)));
        }
        tasks_.Start(animationQueue_);
        // Started beside the queue and not inside it, as it waits for the queue itself to finish.
        tasks_.Start<CardAnimTasksStateWatch>(animationQueue_, [this] { OnGachaAnimationEnded(); });
    }

    void Subscribe() override {
        PrizeLinePopUp::Subscribe();
        listeners_.Add<ButtonBoxReleasedEvent, &ChestPrizePopUp::OnGarageButtonReleased>(*garageButton_, this);
        listeners_.Add<TouchSensorReleasedEvent, &ChestPrizePopUp::OnDismissSensorReleased>(*sensor_, this);
        listeners_.Add<&ChestPrizePopUp::OnDeviceKey>(Game::GetInstance(), this);
    }

    void OnDismissSensorReleased() {
        animationQueue_->Abort();
        // Each reveal is aborted by itself, because a CardAnimTask adds its card to the line even
        // when it never started. The exchange empties the list first, so a second tap finds no
        // reveals to abort again.
        for (const TaskPtr& reveal : std::exchange(animQueueParts_, {})) reveal->Abort();
    }

    /// The delay keeps a tap that was meant to skip from landing on a button.
    void OnGachaAnimationEnded() {
        SetGarageButtonVisibility(true);
        SetForwardButtonVisibility(true);
        tasks_.Start<DelayedTask>(std::make_shared<CallTask>([this] { OnCardsTapDelayFinished(); }), skipDelay_);
    }

    void OnCardsTapDelayFinished() { rootContainer_->SetEnabled(true); }

    void OnForwardButtonReleased() override {
        LeaveChestScene();
        Blackboard& blackboard = Session().blackboard;
        // A daily chest goes back to the lobby wherever it was opened, so it is checked before the
        // race level. Its flag is cleared so that the next chest is not taken for a daily one.
        if (blackboard.GetBoolValue(kDailyChestKey)) {
            GameLogic::EmitTrigger("to_GS_Lobby");
            blackboard.SetBoolValue(kDailyChestKey, false);
        } else if (IsOnRaceLevel()) {
            GameLogic::EmitTrigger("chest_cards_game_to_gs_career");
        } else {
            // The category is chosen before the trigger, so that the shop finds it already set.
            SelectShopCategory(ShopCategoryId::Boxes);
            GameLogic::EmitTrigger("to_GS_ChestShop");
        }
    }

    void OnGarageButtonReleased() {
        LeaveChestScene();
        if (IsOnRaceLevel()) GameLogic::EmitTrigger("chest_cards_game_to_gs_garage");
    }

    void OnDeviceKey(DeviceKeyEvent& event) {
        // While the card info popup is shown over this one, the back key must not also move this
        // popup forward.
        if (!Session().blackboard.GetBoolValue(kCardInfoPopupShownKey)) ForwardOnBackKey(event);
    }

    // Set once the base is constructed, so root_ is ready to be searched.
    const WidgetPtr rootContainer_ = root_->Require("v");
    const float skipDelay_ = GlobalParams::GetInstance().GetFloatParam("GachaSkipDelay");
    const std::shared_ptr<TaskSequence> animationQueue_ = std::make_shared<TaskSequence>();
    /// The reveals that a skip has yet to end.
    std::vector<TaskPtr> animQueueParts_;
};

WidgetNeeds ChestPrizePopUpNeeds() { return Joined({PrizeLinePopUp::Needs(), {Need("v")}}); }

WidgetNeeds PopupsOpenBoxPrizeLineNeeds() {
    return {Need<TextLabel>("bp_info/bp_quantity"), Need<TextLabel>("prize_template/quantity")};
}

}  // namespace

void LoadChestPrizePopUp() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("popups/open_box_prize_line", PopupsOpenBoxPrizeLineNeeds());
    UI::RegisterLayout<ChestPrizePopUp>("ChestPrizePopUp", PrizeLinePopUp::kLayoutPath, ChestPrizePopUpNeeds());
}

}  // namespace quartermile
