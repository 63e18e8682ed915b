#pragma once

#include <functional>

#include "host/engine/widgets.h"
#include "host/services/star_task.h"
#include "ui/track_difficulty.h"

namespace quartermile {

/// The card of one star-task slot. Its face tells what the race asks or, while it cannot be raced, what the player
/// lacks; its back tells the other.
class SingleStarTaskLayout final : public EventReceiver {
public:
    /// `onEquipped` is called when the card has changed the player's equipment, which concerns the other cards too.
    SingleStarTaskLayout(WidgetPtr container, StarTaskSlot slot, progress::StarTasks progress,
                         std::function<void()> onEquipped);

    /// Fills the card afresh, and leaves it with the same side up.
    void Update();
    void Release() { listeners_.Clear(); }

private:
    void InitTop(const Widget& side);
    void InitFace();
    void InitFaceBottom(const Widget& bottom);
    void InitBack();
    void FillRankWidget(const Widget& rank) const;

    void OnRotationButtonReleased();
    void OnAnyRaceButtonReleased();
    void OnEquipButtonReleased();
    void OnGarageButtonReleased();

    bool IsAvailable() const { return availability_ == StarTaskAvailability::Available; }

    const WidgetPtr container_;
    const StarTaskSlot slot_;
    const progress::StarTasks progress_;
    const std::function<void()> onEquipped_;
    const WidgetPtr faceSide_ = container_->Require("face_side");
    const WidgetPtr backSide_ = container_->Require("back_side");

    /// Null when every task of the slot is done.
    StarTaskPtr task_;
    StarTaskAvailability availability_ = StarTaskAvailability::NotAvailable;
    TrackDifficulty difficulty_ = TrackDifficulty::Medium;
};

}  // namespace quartermile
