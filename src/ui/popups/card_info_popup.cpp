#include "ui/popups/card_info_popup.h"

#include "ui/base.h"
#include "ui/popups/card_description.h"

namespace quartermile {
namespace {

class CardInfoPupUp final : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    void DidLoad() override { DescribeCard(*root_, GetSelectedCard())->HideCountLabel(); }
};

}  // namespace

void LoadCardInfoPopUp() { UI::RegisterLayout<CardInfoPupUp>("CardInfoPupUp", "popups/card_info"); }

}  // namespace quartermile
