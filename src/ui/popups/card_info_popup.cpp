/*
 * Shows a read-only view of the card selected in the session, leaving all the filling to
 * DescribeCard.
 */
#include "ui/popups/card_info_popup.h"

#include "host/engine/widgets.h"
#include "ui/base.h"
#include "ui/popups/card_description.h"

namespace quartermile {
namespace {

class CardInfoPupUp final : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    // The tile object is dropped after this statement, while its root stays on screen as a child
    // of "cards".
    void DidLoad() override { DescribeCard(*root_, GetSelectedCard())->HideCountLabel(); }
};

WidgetNeeds CardInfoPupUpNeeds() {
    return {Need<TextLabel>("card_description"), Need<TextLabel>("card_rarity"), Need("cards"),
            Need<TextLabel>("subsystem_name")};
}

}  // namespace

void LoadCardInfoPopUp() {
    UI::RegisterLayout<CardInfoPupUp>("CardInfoPupUp", "popups/card_info", CardInfoPupUpNeeds());
}

}  // namespace quartermile
