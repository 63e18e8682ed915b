/*
 * Fills a popup with the tile, subsystem, rarity and description of one upgrade card. The card
 * usually comes from the session through GetSelectedCard.
 */
#include "ui/popups/card_description.h"

#include <string>

#include "host/engine/assertion.h"
#include "host/engine/localizer.h"
#include "host/services/game_session.h"
#include "ui/card_info.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

/// Changes the Latin letters only, so that the bytes of any other script stay whole.
std::string InUpperCase(std::string_view displayText) {
    // Resolved before the letters change, so that the lookup gets the text as it was passed in.
    std::string text = Localizer::GetInstance().Resolve(displayText);
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

}  // namespace

UpgradeCard GetSelectedCard() {
    Assert(Session().selectedUpgradeCard.has_value(), "no card is selected");
    return *Session().selectedUpgradeCard;
}

std::unique_ptr<UI::UpgradeCardWidget> DescribeCard(const Widget& popup, const UpgradeCard& card) {
    auto tile = UI::CardFactory::CreateCard(card);
    tile->SetReadonly(true);
    const WidgetPtr cards = popup.Require("cards");
    // Whatever "cards" held is dropped first, so the popup shows one tile even when it is filled
    // again.
    cards->RemoveAllChildren();
    cards->AddChild(tile->root);

    if (UI::IsArabic()) {
        popup.Require<AutoSizeBox>("header")->SetUndersizeMode(UndersizeMode::AlignBottomRight);
    }

    popup.Require<TextLabel>("subsystem_name")->SetText(InUpperCase(ToDisplayString(card.subsystemType)));
    const auto rarity = popup.Require<TextLabel>("card_rarity");
    rarity->SetText(InUpperCase(ToDisplayString(card.rarityType)));
    rarity->SetStyle(CardInfo::RarityLabelStyles(card.rarityType));
    popup.Require<TextLabel>("card_description")->SetText(CardInfo::SubsystemDescription(card.subsystemType));
    // The root already hangs in the popup; the tile is returned so that the caller can adjust it,
    // as CardInfoPupUp does to hide the count.
    return tile;
}

}  // namespace quartermile
