/*
 * Plays the reveal of one card: the card joins the line, the particle shows, and the card fades in
 * during the second half while the line scrolls to it.
 */
#include "ui/popups/card_anim_task.h"

#include "host/engine/curves.h"
#include "ui/card.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

constexpr float kTimeLimit = 1.0f;
constexpr float kFadeDelay = 0.5f;
constexpr float kScrollTransition = 60;

}  // namespace

CardAnimTask::CardAnimTask(Parts parts) : TimedTask(kTimeLimit), parts_(std::move(parts)) {}

void CardAnimTask::OnStart() {
    JoinLine();
    if (parts_.particle) parts_.tile->root->Require("s")->AddChild(parts_.particle);
    ShowParticle(true);
    started_ = true;
}

void CardAnimTask::ShowAt(float time) {
    // Goes from 0 to 1 after the delay: at 0.75 it is (0.75 - 0.5) / (1 - 0.5) = 0.5.
    const float faded = (time - kFadeDelay) / (kTimeLimit - kFadeDelay);
    parts_.transformBox->SetColor({GetInterpolated(Easing::QuadraticEaseOut, faded), 1, 1, 1});
    parts_.scroll->ScrollToWidgetCentered(*parts_.marginBox, kScrollTransition);
    if (time >= kTimeLimit && parts_.particle) parts_.particle->RemoveFromParent();
}

void CardAnimTask::OnFinish() {
    // An abort before the start still has to add the card; after a start, joining again would add
    // and subscribe it twice.
    if (!started_) JoinLine();
    parts_.transformBox->SetColor({1, 1, 1, 1});
    ShowParticle(false);
}

void CardAnimTask::JoinLine() {
    parts_.line->AddChild(parts_.marginBox);
    parts_.line->Layout();
    parts_.tile->Subscribe();
}

void CardAnimTask::ShowParticle(bool shown) const {
    if (parts_.particle) UI::SetOffered(*parts_.particle, shown);
}

void CardAnimTasksStateWatch::OnExecute() {
    if (watched_->IsFinished()) Complete();
}

}  // namespace quartermile
