/*
 * Shows a vanity item's name and its positive rewards in one of three prepared layouts, picked by
 * how many bonuses remain after filtering. `Update` fills the chosen layout first and then makes
 * it the only child of the root. A separate clue view is shown or hidden, and takes its text only
 * when shown.
 */
#include "ui/garage/vanity_item_views.h"

#include <vector>

#include "host/engine/format.h"

namespace quartermile {
namespace {

struct Bonus {
    std::string_view text;
    int amount;
};

}  // namespace

VanityItemInfo::VanityItemInfo(WidgetPtr root)
    : root_(std::move(root)),
      layouts_{root_->Require("no_bonuses"), root_->Require("1_bonus"), root_->Require("2_bonus")} {}

void VanityItemInfo::Update(std::string_view name, const VanityItemRewards& rewards) const {
    std::vector<Bonus> bonuses{{"$STR_SOFT_CURRENCY", rewards.softCurrency}, {"$STR_PRESTIGE", rewards.prestige}};
    // Must run before the layout is picked: rewards of 500 and 0 leave one entry, so index 1,
    // "1_bonus", is used and its single line is numbered 1.
    std::erase_if(bonuses, [](const Bonus& bonus) { return bonus.amount <= 0; });

    const WidgetPtr& layout = layouts_[bonuses.size()];
    int line = 0;
    for (const Bonus& bonus : bonuses) {
        ++line;
        layout->Require<TextLabel>(Format("param_%d", line))->SetText(bonus.text);
        layout->Require<TextLabel>(Format("param_%d_num", line))->SetText(std::to_string(bonus.amount));
    }
    layout->Require<TextLabel>("trail_helmet_name")->SetText(name);
    // The layouts live on in `layouts_` while detached, so a later `Update` can put any of them
    // back.
    root_->RemoveAllChildren();
    root_->AddChild(layout);
}

void VanityItemClue::SetState(bool show, std::string_view text) const {
    root_->SetVisible(show);
    if (show) root_->Require<TextLabel>("clue_text")->SetText(text);
}

}  // namespace quartermile
