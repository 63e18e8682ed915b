/*
 * Shows the calendar of login rewards as a grid of numbered days and lets the player claim the one
 * that is ready. The constructor prepares two cell templates and decides between claiming and
 * information; DidLoad then starts the timer and adds a cell for each reward. Every cell holds
 * three state widgets, of which one is shown and filled. The manager owns the progress, and the
 * layout only reads it until the claim button is pressed.
 */
#include "ui/popups/daily_rewards.h"

#include <array>
#include <string>

#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/daily_rewards_manager.h"
#include "host/services/sprites_storage.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/reward_sprites.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

constexpr std::array<std::string_view, 3> kCellStates{"passed", "active", "locked"};

/// The calendar has no icons for cards and blueprints.
Sprite GetCellSprite(const Reward& reward) {
    const bool isCard = reward.type == Reward::Type::UpgradeCard || reward.type == Reward::Type::Blueprint;
    return isCard ? Sprites().GetGarageIcon() : RewardSpriteHelper::GetSprite(reward);
}

// Works on a clone, so the layout's own widget stays whole. In each state the content is cut down
// to its picture.
WidgetPtr PrepareTemplate(const Widget& original) {
    WidgetPtr cell = original.Clone();
    for (const std::string_view state : kCellStates) {
        const WidgetPtr content = cell->Require(state)->Require("m");
        // Holding the picture here keeps it alive while its parent drops all its children.
        const WidgetPtr picture = content->Require("item_pic");
        content->RemoveAllChildren();
        content->AddChild(picture);
    }
    return cell;
}

void FillState(const Widget& state, int day, const Reward& reward) {
    const bool isCurrency = reward.type == Reward::Type::SoftCurrency || reward.type == Reward::Type::HardCurrency;
    state.Require<TextLabel>("prize_number")->SetText(std::to_string(day));
    state.Require<Picture>("item_pic")->SetSprite(GetCellSprite(reward));
    // Rewards other than currency get an empty text, which clears whatever the template had there.
    state.Require<TextLabel>("item_quantity")
        ->SetText(isCurrency ? Localizer::GetInstance().FormatCurrency(reward.currencyAmount) : "");
}

class UpdateDailyRewardTimerTask final : public FrameTask {
public:
    /// Shows the time at once: the task first runs in the frame after the popup's, which would draw the label empty.
    explicit UpdateDailyRewardTimerTask(std::shared_ptr<TextLabel> label) : label_(std::move(label)) { OnExecute(); }

private:
    void OnExecute() override { label_->SetText(DailyRewardsManager::GetInstance().GetTimeToClaimRewardAsString()); }

    std::shared_ptr<TextLabel> label_;
};

/// The calendar of login rewards: a claim popup when one is ready as it is built, otherwise only information.
class DailyRewardLayout final : public ScreenLayout {
public:
    explicit DailyRewardLayout(WidgetPtr root)
        : ScreenLayout(std::move(root)),
          grid_(root_->Require("prizes_grid")),
          defaultTemplate_(PrepareTemplate(*root_->Require("default_item_template"))),
          superTemplate_(PrepareTemplate(*root_->Require("super_item_template"))),
          isInfoPopup_(!DailyRewardsManager::GetInstance().IsRewardAvailable()) {
        const WidgetPtr claimButton = root_->Require("claim_btn");
        listeners_.Add<&DailyRewardLayout::OnButtonContainerPressed>(*claimButton, this);

        UI::SetOffered(*root_->Require("ok_btn"), isInfoPopup_);
        // An information popup offers OK and no claim button. A claim popup hides both OK and
        // close, which leaves the claim button.
        UI::SetOffered(isInfoPopup_ ? *claimButton : *root_->Require("close_btn"), false);
    }

    void DidLoad() override {
        tasks_.Start<UpdateDailyRewardTimerTask>(root_->Require<TextLabel>("timer"));
        root_->Require("star_top")->SetVisible(false);
        // The grid is emptied first, so that it holds only the cells added below, in the order of
        // the rewards.
        grid_->RemoveAllChildren();
        for (const Reward& reward : DailyRewardsManager::GetInstance().GetRewards()) AddCell(reward);
    }

private:
    std::string_view StateOfCell(int index) const {
        const DailyRewardsManager& manager = DailyRewardsManager::GetInstance();
        const int claimed = manager.GetClaimedRewardCount();
        if (index < claimed) return "passed";
        // With 2 rewards claimed and one ready, cells 0 and 1 are passed, cell 2 is active and the
        // later ones are locked. In an information popup cell 2 is locked as well.
        return index == claimed && manager.IsRewardAvailable() && !isInfoPopup_ ? "active" : "locked";
    }

    void AddCell(const Reward& reward) {
        // Counts from 0 for the state and the id, while the day shown is one higher: "reward_0" is
        // day 1.
        const int index = rewardsAdded_++;
        const WidgetPtr cell = (reward.isCritical ? superTemplate_ : defaultTemplate_)->Clone();
        const std::string_view shown = StateOfCell(index);
        for (const std::string_view state : kCellStates) cell->Require(state)->SetVisible(state == shown);
        // Only the visible state is filled; the other two keep the template's content, unseen.
        FillState(*cell->Require(shown), index + 1, reward);

        cell->SetId(Format("reward_%d", index));
        grid_->AddChild(cell);
    }

    void OnButtonContainerPressed(const ButtonBoxPressedEvent& press) {
        WriteLog("OnButtonContainerPressed: (%s)", press.button->GetId());
        DailyRewardsManager& manager = DailyRewardsManager::GetInstance();
        // A press with no reward ready, such as a repeated one after the claim, changes nothing.
        if (!manager.IsRewardAvailable()) return;
        manager.ClaimRewardAndReset();
        // Comes after the claim, so that the bar picks up the new amounts.
        TopBar::GetInstance().UpdateCurrency();
    }

    const WidgetPtr grid_;
    const WidgetPtr defaultTemplate_;
    const WidgetPtr superTemplate_;
    const bool isInfoPopup_;
    int rewardsAdded_ = 0;
};

WidgetNeeds DailyRewardClaimLayoutNeeds() {
    // Both templates must have the same three states, because AddCell treats their clones alike.
    const WidgetNeeds cell{Need("active"), Need("locked"), Need("passed")};
    return Joined({{Need("claim_btn"), Need("close_btn"), Need("ok_btn"), Need("prizes_grid"), Need("star_top"),
                    Need<TextLabel>("timer")},
                   Within("default_item_template", cell),
                   Within("super_item_template", cell)});
}

WidgetNeeds DailyTasksCalendarDayNeeds() {
    return {Need<Picture>("item_pic"), Need<TextLabel>("item_quantity"), Need("m"), Need("m/.."),
            Need("m/item_pic"),        Need<TextLabel>("prize_number")};
}

}  // namespace

void LoadDailyRewards() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("daily_tasks/calendar_day", DailyTasksCalendarDayNeeds());
    UI::RegisterLayout<DailyRewardLayout>("DailyRewardClaimLayout", "popups/daily_reward_claim",
                                          DailyRewardClaimLayoutNeeds());
}

}  // namespace quartermile
