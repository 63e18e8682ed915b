/*
 * Provides what the prize popups share: the widget lookups, the emptied line, the card tiles and
 * the way out. A derived class fills the line in InitItems, either with ready items or with the
 * tasks from MakeCardReveal, which it has to run itself. Tiles are kept in cardWidgets_ so that
 * WillUnload can unsubscribe them. Continue picks the trigger for leaving from the type of the
 * race just run.
 */
#include "ui/popups/prize_line_popup.h"

#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/tutorial_manager.h"
#include "ui/card.h"
#include "ui/popups/card_anim_task.h"

namespace quartermile {

// Members are initialized in the order of their declaration in the class, so scroll_ has to stay
// ahead of prizeContainer_, and that ahead of the two templates looked up inside it.
PrizeLinePopUp::PrizeLinePopUp(WidgetPtr root)
    : HostingLayout(std::move(root)),
      scroll_(root_->Require<ScrollBox>("prizes_scroll")),
      prizeContainer_(scroll_->Require("asc")),
      prizeTemplate_(prizeContainer_->Require("prize_template")),
      cardTemplate_(prizeContainer_->Require("card")),
      garageButton_(root_->Require<ButtonBox>("garage_btn")),
      forwardButton_(root_->Require<ButtonBox>("forward_btn")),
      blueprintComment_(root_->Require("bp_info")),
      sensor_(root_->Require("Sensor")),
      dlc_content_(root_->RequireChild("dlc_content")),
      revealParticleSample_(root_->Find("reveal_particle")) {}

void PrizeLinePopUp::DidLoad() {
    dlc_content_->SetVisible(false);
    // This also takes the templates out of the line; prizeTemplate_ and cardTemplate_ still hold
    // them for later clones.
    prizeContainer_->RemoveAllChildren();
    InitItems();
    Subscribe();
}

void PrizeLinePopUp::Subscribe() {
    listeners_.Add<ButtonBoxReleasedEvent, &PrizeLinePopUp::OnForwardButtonReleased>(*forwardButton_, this);
}

void PrizeLinePopUp::WillUnload() {
    // First, because a reveal subscribes its tile as it ends.
    tasks_.AbortAll();
    for (const auto& tile : cardWidgets_) tile->Unsubscribe();
}

WidgetPtr PrizeLinePopUp::FrameCard(std::string id, WidgetPtr content) const {
    WidgetPtr frame = cardTemplate_->Clone();
    frame->SetId(std::move(id));
    frame->RemoveAllChildren();
    frame->AddChild(std::move(content));
    return frame;
}

TaskPtr PrizeLinePopUp::MakeCardReveal(const UpgradeCard& card) {
    // The reference points into cardWidgets_ and is good only until the vector grows, so it must
    // not be kept beyond this call.
    const auto& tile = cardWidgets_.emplace_back(UI::CardFactory::CreateCard(card));
    const std::string& tileId = tile->root->GetId();

    const auto transformBox = std::make_shared<TransformBox>("transform_" + tileId);
    transformBox->SetFactor({0, -1});
    transformBox->AddChild(tile->root);
    const auto stack = std::make_shared<StackBox>("stack_" + tileId);
    stack->AddChild(transformBox);
    const WidgetPtr marginBox = FrameCard("margin_" + tileId, stack);
    // The frame is laid out while still outside the line. Nothing here adds it to prizeContainer_;
    // the task receives both.
    marginBox->Layout();

    const WidgetPtr particle = revealParticleSample_ ? revealParticleSample_->Clone() : nullptr;
    if (particle) particle->SetId("reveal_particle_" + tileId);
    return std::make_shared<CardAnimTask>(
        CardAnimTask::Parts{marginBox, transformBox, prizeContainer_, scroll_, particle, tile});
}

void PrizeLinePopUp::ForwardOnBackKey(DeviceKeyEvent& event) {
    if (!event.IsBackReleased() || TutorialManager::GetInstance().GetActivePoint() || !forwardButton_->IsVisible()) {
        // Returning before StopPropagation leaves the key to other handlers.
        return;
    }
    event.StopPropagation(true);
    OnForwardButtonReleased();
}

void PrizeLinePopUp::Continue() {
    // With no default case, a compiler can warn when a new track type is left without a
    // destination.
    switch (CurrentRaceInfo().levelInfo.type) {
        case TrackType::StarTask: return GameLogic::EmitTrigger("to_GS_StartTasks");
        case TrackType::TestRide: return GameLogic::EmitTrigger("to_garage");
        case TrackType::Normal:
        case TrackType::Boss:
        case TrackType::SideJob: return GameLogic::EmitTrigger("redirectToCareer");
    }
}

std::optional<Reward> PrizeLinePopUp::FindRaceReward(Reward::Type type) {
    const std::optional<RewardList>& reward = CurrentRaceInfo().levelInfo.reward;
    // A race without a reward list and a list without this type both give an empty result, which
    // RequireRaceReward turns into a failed assertion.
    return reward ? reward->GetRewardItemByType(type) : std::nullopt;
}

Reward PrizeLinePopUp::RequireRaceReward(Reward::Type type) {
    const std::optional<Reward> item = FindRaceReward(type);
    Assert(item.has_value(), "the race's reward lacks the prize that this popup shows");
    return *item;
}

WidgetNeeds PrizeLinePopUp::Needs() {
    return {Need("Sensor"),
            Need(">dlc_content"),
            Need("asc/card"),
            Need("asc/prize_template"),
            Need("bp_info"),
            Need<ButtonBox>("forward_btn"),
            Need<ButtonBox>("garage_btn"),
            Need<ScrollBox>("prizes_scroll"),
            Need("prizes_scroll/asc"),
            Need("?reveal_particle")};
}

}  // namespace quartermile
