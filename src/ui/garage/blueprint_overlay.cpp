/*
 * Fills, shows and hides the clue over a locked bike. One call sets the counts and the other the
 * blueprint picture, and neither needs the other to have run.
 */
#include "ui/garage/blueprint_overlay.h"

#include "host/engine/localizer.h"
#include "ui/reward_boxes.h"

namespace quartermile {

// `clueText` is declared before `root_`, so it is looked up before the move empties `root`.
BlueprintOverlay::BlueprintOverlay(WidgetPtr root)
    : clueText(root->Require<TextLabel>("clue_text")), root_(std::move(root)), progress_(root_->Require("progress")) {}

void BlueprintOverlay::SetState(bool show, int collected, int required) const {
    root_->SetVisible(show);
    clueText->SetVisible(show);
    // Also keeps the division below from a zero `required`. With 3 of 12 the bar goes to 0.25.
    if (!show || required <= 0) return;

    const Localizer& localizer = Localizer::GetInstance();
    progress_->Require<ProgressBar>("Progress")
        ->SetValue(static_cast<float>(collected) / static_cast<float>(required), 0);
    progress_->Require<TextLabel>("blueprints_collected")->SetText(localizer.GetFraction(collected, required));
    root_->Require<TextLabel>("number")->SetText(localizer.FormatCount(required));
}

void BlueprintOverlay::SetBike(const std::optional<BikeId>& bikeId) const {
    root_->Require("blueprint")->SetVisible(bikeId.has_value());
    progress_->SetVisible(bikeId.has_value());
    if (bikeId) FillBlueprintBox(*root_, {*bikeId});
}

}  // namespace quartermile
