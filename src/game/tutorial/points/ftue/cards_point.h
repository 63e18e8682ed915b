#pragma once

#include <string>
#include <string_view>

#include "game/tutorial/screen_point.h"

namespace quartermile {

/// Leaves GARAGE as the only way on from the cards of a chest.
class CardsPoint : public ScreenPoint {
public:
    CardsPoint(TutorialManager& owner, std::string id, std::string_view next);

protected:
    void OnInit() override { AwaitState<EnteredCardsPopUpEvent>(); }
    void OnLayoutAttached() override;

    virtual void OnGarageButtonReleased() { manager.SetActivePoint(next_); }

private:
    void ProcessCardsPopUpLayout() const;

    const std::string_view next_;
};

}  // namespace quartermile
