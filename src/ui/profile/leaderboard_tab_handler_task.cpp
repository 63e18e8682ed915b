/*
 * Follows the player's row and moves a single copy of it between two holders. The constructor
 * measures the holders, SetPlayerItem refreshes the copy's texts, and each run compares the row
 * with the measured heights to pin the copy or take it away.
 */
#include "ui/profile/leaderboard_tab_handler_task.h"

namespace quartermile {
namespace {

void CopyTextContent(const Widget& to, const Widget& from, std::string_view id) {
    to.Require<TextLabel>(id)->SetPlainText(from.Require<TextLabel>(id)->GetShownText());
}

}  // namespace

LeaderboardTabHandlerTask::LeaderboardTabHandlerTask(Widget& pageRoot)
    : upperItem_(pageRoot.Require("upper_item")), lowerItem_(pageRoot.Require("lower_item")) {
    upperItem_->SetVisible(true);
    lowerItem_->SetVisible(true);
    pageRoot.Layout();
    upperY_ = upperItem_->GetAbsolutePosition().y;
    lowerY_ = lowerItem_->GetAbsolutePosition().y;
}

void LeaderboardTabHandlerTask::SetPlayerItem(WidgetPtr item) {
    playerItem_ = std::move(item);
    if (!playerItem_) return;
    // Cloned once, from the first row given. Later rows hand over only the five texts below.
    if (!playerItemCloned_) playerItemCloned_ = playerItem_->Clone();
    for (const std::string_view id : {"place", "level", "user_name", "garage_value", "win_count"}) {
        CopyTextContent(*playerItemCloned_, *playerItem_, id);
    }
}

void LeaderboardTabHandlerTask::OnExecute() {
    if (!playerItem_) return;
    const Rect row = playerItem_->GetRect();
    if (row.position.y <= upperY_) {
        PinTo(*upperItem_);
    } else if (row.position.y + row.size.y >= lowerY_) {
        PinTo(*lowerItem_);
    } else {
        playerItemCloned_->RemoveFromParent();
    }
}

void LeaderboardTabHandlerTask::PinTo(Widget& holder) const {
    // Skips the call when the copy is already in this holder, so it is not added again on every
    // run.
    if (playerItemCloned_->GetParent().get() != &holder) holder.AddChild(playerItemCloned_);
}

}  // namespace quartermile
