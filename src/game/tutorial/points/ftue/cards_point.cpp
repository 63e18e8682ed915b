#include "game/tutorial/points/ftue/cards_point.h"

namespace quartermile {

CardsPoint::CardsPoint(TutorialManager& owner, std::string id, std::string_view next)
    : ScreenPoint(owner, std::move(id)), next_(next) {}

void CardsPoint::OnLayoutAttached() {
    ProcessCardsPopUpLayout();
    OnceReleased(*Screen().Require("garage_btn"), [this] { OnGarageButtonReleased(); });
}

void CardsPoint::ProcessCardsPopUpLayout() const {
    // The popup shows the button itself once the cards are dealt, but leaves its container alone.
    Screen().Require("forward_btn")->GetParent()->SetVisible(false);
}

}  // namespace quartermile
