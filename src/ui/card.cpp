/*
 * Builds the tiles of upgrade cards and blueprints from prefabs, fills them with count, picture
 * and names, and registers what those prefabs must contain. CardFactory loads a tile, gives it a
 * numbered id and wraps it in the widget class that suits it; the wrapper's constructor does the
 * filling. A tap on a subscribed upgrade card stores that card in the session and then emits the
 * trigger for its description.
 */
#include "ui/card.h"

#include <string_view>

#include "game/logic.h"
#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/widget_loader.h"
#include "host/engine/widgets.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/sprites_storage.h"
#include "ui/card_info.h"
#include "ui/reward_boxes.h"

namespace quartermile::UI {
namespace {

// One counter serves both kinds of tile, so the numbers may have gaps within a kind: card_clone_1,
// blueprint_card_2, card_clone_3.
struct CloneCounter : SharedRecord<CloneCounter> {
    int next = 1;
};

WidgetPtr LoadTile(const std::string& path, std::string_view idPattern) {
    WidgetPtr tile = WidgetLoader::GetInstance().LoadTopWidget(path);
    if (!tile) AssertionFailed("there is no prefab " + path);
    tile->SetId(Format(idPattern, CloneCounter::GetInstance().next++));
    return tile;
}

}  // namespace

CardWidget::CardWidget(WidgetPtr tile, int count)
    : root(std::move(tile)), countLabel_(root->Require<TextLabel>("number")), countContainer_(root->Find("num_cont")) {
    ShowCount(count);
}

void CardWidget::ShowCount(int count) const { countLabel_->SetText(Localizer::GetInstance().FormatCount(count)); }

// A tile without num_cont has only the bare label to hide.
void CardWidget::HideCountLabel() const { (countContainer_ ? countContainer_ : countLabel_)->SetVisible(false); }

void CardWidget::RemoveCountContainer() const { root->Require("num_cont")->RemoveFromParent(); }

// The base class is initialised first and takes the count before shownCard is moved into card.
// From then on the code must read the member card, because shownCard has been moved from.
UpgradeCardWidget::UpgradeCardWidget(WidgetPtr tile, UpgradeCard shownCard)
    : CardWidget(std::move(tile), shownCard.count),
      card(std::move(shownCard)),
      button(root->Require<ButtonBox>("card_btn")) {
    root->Require<Picture>("pic")->SetSprite(Sprites().GetSubsystemSprite(card.subsystemType));
}

void UpgradeCardWidget::Subscribe() {
    listeners_.Add<ButtonBoxReleasedEvent, &UpgradeCardWidget::OnReleased>(*button, this);
}

void UpgradeCardWidget::Unsubscribe() { listeners_.Clear(); }

void UpgradeCardWidget::OnReleased() { ShowUpgradeCardInfo(card); }

BikeSpecificUpgradeCardWidget::BikeSpecificUpgradeCardWidget(WidgetPtr tile, UpgradeCard shownCard)
    : UpgradeCardWidget(std::move(tile), std::move(shownCard)) {
    FillBikeNameAndLogo(*root, card.bikeId);
}

BlueprintCardWidget::BlueprintCardWidget(WidgetPtr tile, Blueprint shownBlueprint)
    : CardWidget(std::move(tile), shownBlueprint.count), card(std::move(shownBlueprint)) {
    FillBlueprintBox(*root, card);
}

// Only BikeSpecific tiles have a bike's name and logo to fill, hence the subclass. The virtual
// destructor of CardWidget lets it be deleted through the base pointer that is returned.
std::unique_ptr<UpgradeCardWidget> CardFactory::CreateCard(const UpgradeCard& card) {
    WidgetPtr tile = LoadTile(Format("/prefabs/%s", CardInfo::RarityPrefabName(card.rarityType)), "card_clone_%u");
    if (card.rarityType == Card::Rarity::BikeSpecific) {
        return std::make_unique<BikeSpecificUpgradeCardWidget>(std::move(tile), card);
    }
    return std::make_unique<UpgradeCardWidget>(std::move(tile), card);
}

std::unique_ptr<BlueprintCardWidget> CardFactory::CreateBlueprintCard(const Blueprint& blueprint) {
    return std::make_unique<BlueprintCardWidget>(LoadTile("/prefabs/blueprint", "blueprint_card_%u"), blueprint);
}

namespace {

WidgetNeeds PrefabsCardExtremeNeeds() { return {Need("s"), Need("s/..")}; }

WidgetNeeds PrefabsCardLegendaryNeeds() { return {Need("s/..")}; }

WidgetNeeds PrefabsCardNormalNeeds() { return {Need("s"), Need("s/..")}; }

WidgetNeeds PrefabsCardSpecialNeeds() { return {Need("s"), Need("s/..")}; }

}  // namespace

void LoadCards() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("prefabs/card_special", PrefabsCardSpecialNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("prefabs/card_normal", PrefabsCardNormalNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("prefabs/card_legendary", PrefabsCardLegendaryNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("prefabs/card_extreme", PrefabsCardExtremeNeeds());
    LayoutRegistry& registry = LayoutRegistry::GetInstance();
    // Only the tiles of upgrade cards lose their count container.
    const WidgetNeeds card{Need<TextLabel>("number"), Need("num_cont"), Need<ButtonBox>("card_btn"),
                           Need<Picture>("pic")};
    // The names come from RarityPrefabName, as in CreateCard, so the needs are registered for the
    // same prefabs that it loads. The BikeSpecific prefab must also have the name and logo that
    // its widget's constructor fills.
    for (const Card::Rarity rarity : Card::kRarities) {
        const bool isBikeSpecific = rarity == Card::Rarity::BikeSpecific;
        registry.RegisterResourceNeeds(Format("prefabs/%s", CardInfo::RarityPrefabName(rarity)),
                                       isBikeSpecific ? Joined({card, BikeNameAndLogoNeeds()}) : card);
    }
    // The question mark goes with the Find in the CardWidget constructor, which accepts a tile
    // without num_cont.
    registry.RegisterResourceNeeds("prefabs/blueprint",
                                   Joined({{Need<TextLabel>("number"), Need("?num_cont")}, BlueprintBoxNeeds()}));
}

void ShowUpgradeCardInfo(const UpgradeCard& card) {
    // The session has one slot for the selected card, and the sell tiles of the black market write
    // to it too, so the last selection wins.
    Session().selectedUpgradeCard = card;
    GameLogic::EmitTrigger("show_upgrade_card_info");
}

}  // namespace quartermile::UI
