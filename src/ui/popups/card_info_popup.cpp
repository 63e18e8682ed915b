#include "ui/popups/card_info_popup.h"

#include "host/engine/localizer.h"
#include "host/services/game_session.h"
#include "ui/base.h"
#include "ui/card.h"
#include "ui/card_info.h"

namespace quartermile {
namespace {

/// Changes the Latin letters only, so that the bytes of any other script stay whole.
std::string InUpperCase(std::string_view displayText) {
    std::string text = Localizer::GetInstance().Resolve(displayText);
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

class CardInfoPupUp final : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    void DidLoad() override {
        Assert(Session().selectedUpgradeCard.has_value(), "no card is selected");
        const UpgradeCard card = *Session().selectedUpgradeCard;

        const auto tile = UI::CardFactory::CreateCard(card);
        tile->SetReadonly(true);
        tile->HideCountLabel();
        const WidgetPtr cards = root_->Require("cards");
        cards->RemoveAllChildren();
        cards->AddChild(tile->root);

        if (Localizer::GetInstance().GetLocale() == "ar") {
            root_->Require<AutoSizeBox>("header")->SetUndersizeMode(UndersizeMode::AlignBottomRight);
        }

        root_->Require<TextLabel>("subsystem_name")->SetText(InUpperCase(ToDisplayString(card.subsystemType)));
        const auto rarity = root_->Require<TextLabel>("card_rarity");
        rarity->SetText(InUpperCase(ToDisplayString(card.rarityType)));
        rarity->SetStyle(CardInfo::RarityLabelStyles(card.rarityType));
        root_->Require<TextLabel>("card_description")->SetText(CardInfo::SubsystemDescription(card.subsystemType));
    }
};

}  // namespace

void LoadCardInfoPopUp() { UI::RegisterLayout<CardInfoPupUp>("CardInfoPupUp", "popups/card_info"); }

}  // namespace quartermile
