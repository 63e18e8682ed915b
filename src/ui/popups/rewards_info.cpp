/*
 * Fills a grid with numbered rewards, each shown as passed, active or locked. DidLoad runs
 * OnDidLoad before it asks for the items, then adds one cell for each. rewardsAdded_ counts the
 * finished cells and so is also the index of the cell being built.
 */
#include "ui/popups/rewards_info.h"

#include <string>

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "ui/reward_boxes.h"
#include "ui/reward_sprites.h"

namespace quartermile {

RewardsInfoLayout::RewardsInfoLayout(WidgetPtr root)
    : ScreenLayout(std::move(root)),
      timerLabel_(root_->Find("timer")),
      prizes_(root_->Require("prizes_grid")),
      defaultRewardTemplate_(root_->Require("default_item_template")->Clone()),
      criticalRewardTemplate_(root_->Require("super_item_template")->Clone()) {}

void RewardsInfoLayout::DidLoad() {
    OnDidLoad();
    prizes_->RemoveAllChildren();
    for (const Reward& item : GetRewardItems()) AddReward(item);
}

void RewardsInfoLayout::AddReward(const Reward& item) {
    const WidgetPtr cell = (item.isCritical ? criticalRewardTemplate_ : defaultRewardTemplate_)->Clone();
    cell->SetId(Format("reward_%d", rewardsAdded_));
    for (const char* id : {"locked", "passed", "active"}) cell->Require(id)->SetVisible(false);

    const int passedCount = GetRewardItemsCount();
    // With three rewards passed, cells 0 to 2 are passed, cell 3 is active if a reward is
    // available and locked if not, and later cells are locked.
    const char* state = "locked";
    if (rewardsAdded_ < passedCount) state = "passed";
    if (rewardsAdded_ == passedCount && IsRewardAvailable()) state = "active";
    InitReward(*cell->Require(state), item);

    prizes_->AddChild(cell);
    // Raised last, since the id, state and number all use the old value: the first cell is
    // reward_0 and shows 1.
    ++rewardsAdded_;
}

void RewardsInfoLayout::InitReward(Widget& state, const Reward& item) const {
    state.SetVisible(true);
    state.Require<TextLabel>("prize_number")->SetText(std::to_string(rewardsAdded_ + 1));

    const auto quantity = state.Require<TextLabel>("item_quantity");
    const auto picture = state.Require<Picture>("item_pic");
    const WidgetPtr blueprint = state.Require("blueprint");
    // All kinds of content are hidden first, and the branch for the reward's type then reveals its
    // own.
    picture->SetVisible(false);
    blueprint->SetVisible(false);
    HideCardBoxes(state);

    if (item.type == Reward::Type::Blueprint) {
        blueprint->SetVisible(true);
        FillBlueprintBox(*blueprint, item.blueprint);
        quantity->SetText(std::to_string(item.blueprint.count));
    } else if (item.type == Reward::Type::UpgradeCard) {
        const WidgetPtr box = ShowCardBox(state, item.card);
        box->Require<ButtonBox>("card_btn")->SetReadonly(true);
        if (item.card.rarityType == Card::Rarity::BikeSpecific) FillBikeNameAndLogo(*box, item.card.bikeId);
        quantity->SetText(std::to_string(item.card.count));
    } else {
        // Every remaining type is treated as an amount of currency.
        picture->SetSprite(RewardSpriteHelper::GetSprite(item));
        picture->SetVisible(true);
        quantity->SetText(Localizer::GetInstance().FormatCurrency(item.currencyAmount));
    }
}

}  // namespace quartermile
