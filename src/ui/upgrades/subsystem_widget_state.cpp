/*
 * Fills the two faces of an upgrade row and handles its buttons. The base part writes the name and
 * level that both faces show; the derived state adds the required card, the price, the level cells
 * and the rating gain. Update reads the price and the card requirement and keeps them, and the
 * button handler later pays exactly those values. The row calls Unsubscribe, Update and Subscribe
 * in that order, because Update replaces the card widget whose listeners the other two manage.
 */
#include "ui/upgrades/subsystem_widget_state.h"

#include <algorithm>
#include <array>

#include "game/cheats/cheat.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/math_helpers.h"
#include "host/services/bike_rating_manager.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/sprites_storage.h"
#include "ui/script_transaction.h"
#include "ui/upgrades/upgrades_layout.h"
#include "ui/utils.h"

namespace quartermile::UI {
namespace {

// Serves both as the total shown beside the current level and as the number of level cells.
constexpr int kTopLevel = ToInt(upgrades::Level::Level6);
constexpr float kCardBarTransition = 100;

/// In the order of `upgrades::Subsystem`.
constexpr std::array<std::string_view, upgrades::kSubsystems.size()> kSubsystemNames{
    "$STR_UPGRADE_ENGINE", "$STR_UPGRADE_NITRO",  "$STR_UPGRADE_GEARBOX",
    "$STR_UPGRADE_WHEELS", "$STR_UPGRADE_INTAKE", "$STR_UPGRADE_BODY",
};

}  // namespace

BaseSubsystemWidgetState::BaseSubsystemWidgetState(SubsystemWidget& row, WidgetPtr face)
    : root(std::move(face)), parentWidget_(row) {
    // The subsystem's number is the index into the names, so a new subsystem needs its name at the
    // matching place.
    root->Require<TextLabel>("subsystem_name")->SetText(kSubsystemNames[static_cast<std::size_t>(row.subsystemType)]);
    root->Require<TextLabel>("level_total")->SetText(Format("%u", kTopLevel));
}

void BaseSubsystemWidgetState::Update() {
    root->Require<TextLabel>("level_current")->SetText(Format("%u", parentWidget_.level));
}

// Sets only what does not depend on the player's progress; the rest waits for the first Update.
// There is no card widget before that, so Subscribe and Unsubscribe must not be called earlier.
SubsystemWidgetState::SubsystemWidgetState(SubsystemWidget& row, WidgetPtr face)
    : BaseSubsystemWidgetState(row, std::move(face)),
      getCardsButton(root->Require<ButtonBox>("get_cards_btn")),
      upgradeButton(root->Require<ButtonBox>("upgrade_btn")),
      recommendedLabel(root->Require("best_label")),
      cards_(root->Require("cards")) {
    root->Require("no_upgrade_btn")->SetVisible(false);
    // A row that is fully upgraded never refreshes this state, and must not be counted as offering an upgrade.
    upgradeButton->SetVisible(false);
    upgradeButton->Require("price")->SetVisible(true);
    upgradeButton->Require("free")->SetVisible(false);
    // Clears whatever cards the prefab brings along, so that the holder starts empty.
    cards_->RemoveAllChildren();
}

void SubsystemWidgetState::Update() {
    BaseSubsystemWidgetState::Update();

    const upgrades::Subsystem subsystem = parentWidget_.subsystemType;
    // Price first, then the cards it asks for on the current bike, then how many of those the
    // player owns: each step needs the result of the one before.
    upgradePrice_ = UpgradesHelper::GetInstance().GetSubsystemUpgradePrice(subsystem);
    cardInfo_ = GetRequiredCards(upgradePrice_, subsystem, Session().playerBikeId);
    const int owned = Profile().GetUpgradeCardsCount(cardInfo_);
    ShowRequiredCard(owned);

    const Cheat& cheat = Cheat::GetInstance();
    // Enough cards, a disabled card check or free upgrades each suffice. With 7 of 10 cards and no
    // cheat active, the row offers to get cards instead. Soft currency is not looked at here; a
    // shortfall of it shows only when the payment is tried.
    const bool canPerformUpgrade = owned >= cardInfo_.count || !cheat.CheckCardsForUpgrade || cheat.FreeUpgrades;
    if (canPerformUpgrade) ShowPrice();
    // Exactly one of the two buttons is visible at a time.
    upgradeButton->SetVisible(canPerformUpgrade);
    getCardsButton->SetVisible(!canPerformUpgrade);
    // Mirrored into the row, so that others can ask it without looking at the button.
    parentWidget_.canPerformUpgrade = canPerformUpgrade;

    ShowLevelCells();
}

// Builds a new card on each update, because the required card may differ from level to level. The
// old one is removed from the holder first, or the cards would pile up.
void SubsystemWidgetState::ShowRequiredCard(int owned) {
    cards_->RemoveAllChildren();
    cardWidget_ = CardFactory::CreateCard(cardInfo_);
    // The label below shows owned against required, which makes the card's own count redundant.
    cardWidget_->HideCountLabel();
    cards_->AddChild(cardWidget_->root);

    const WidgetPtr progress = root->Require("progress");
    progress->Require<TextLabel>("Label")->SetText(Localizer::GetInstance().GetFraction(owned, cardInfo_.count));
    const float share = MathHelpers::Ratio(static_cast<float>(owned), static_cast<float>(cardInfo_.count));
    // The bar is capped while the label is not: 15 of 10 cards gives a ratio of 1.5 and a full
    // bar, and the label still gets 15 and 10.
    progress->Require<ProgressBar>("card_progress")->SetValue(MathHelpers::Clamp01(share), kCardBarTransition);
}

/// A hard price is neither shown nor paid; it only keeps the upgrade from being called free.
void SubsystemWidgetState::ShowPrice() const {
    const auto price = upgradeButton->Require<TextLabel>("price");
    price->SetText(Format("%d", upgradePrice_.sc));
    price->SetVisible(upgradePrice_.sc > 0);
    // With a soft price of 500 the label shows 500. With soft 0 and hard 5 neither label appears,
    // and with both at 0 the upgrade is marked as free.
    upgradeButton->Require("free")->SetVisible(upgradePrice_.sc == 0 && upgradePrice_.hc == 0);
}

void SubsystemWidgetState::ShowLevelCells() const {
    const WidgetPtr cells = root->Require("upgrade_progress");
    // The cells are named by number, starting at 1. At level 3, cells 1 to 3 are on and 4 onwards
    // are off.
    for (int i = 1; i <= kTopLevel; ++i) {
        const WidgetPtr cell = cells->Require(Format("%d", i));
        const bool reached = ToInt(parentWidget_.level) >= i;
        cell->Require("state_on")->SetVisible(reached);
        cell->Require("state_off")->SetVisible(!reached);
    }
}

// Computes the gain by rating the bike twice, before and after one more level in this subsystem.
// It must run only below the top level, which the row ensures by calling it in the default state
// alone.
int SubsystemWidgetState::UpdateRatingInfo() const {
    const BikeData& bike = GameData::GetInstance().GetBike(Session().playerBikeId);
    // A copy, so that raising the level below is only a trial and leaves the profile as it is.
    upgrades::Levels levels = Profile().GetBike(bike.bikeId).bikeUpgrades;
    // Has to come before the level is raised, as it compares the present levels with the next one.
    ShowFirstChangedParameter(levels);

    BikeRatingManager& ratings = BikeRatingManager::GetInstance();
    const int current = ratings.GetBikeRating(bike, levels).rating;
    LevelHelper::IncLevel(levels, parentWidget_.subsystemType);
    // A current rating of 300 and a next one of 312 give a gain of 12, shown as +12, or as 12+ in
    // Arabic.
    const int gain = ratings.GetNextBikeRating(current, bike, levels).rating - current;
    root->Require<TextLabel>("upgrade_rank")->SetText(Format(IsArabic() ? "%d+" : "+%d", gain));
    return gain;
}

void SubsystemWidgetState::ShowFirstChangedParameter(const upgrades::Levels& levels) const {
    const upgrades::UIParamAffections affections = UpgradesHelper::GetInstance().ComputeUIParamsUpgradeAffection(
        Session().playerBikeId, parentWidget_.subsystemType, levels);
    // The row has space for one parameter, so the first affected one in the list is shown and
    // further ones are passed over.
    const auto changed = std::ranges::find(affections, true, &upgrades::UIParamAffection::isAffected);
    // With nothing affected there is no parameter to read, and the line is left as it stands.
    if (changed == affections.end()) return;

    const WidgetPtr line = root->Require("param_1");
    line->Require<TextLabel>("name")->SetText(ToString(changed->parameter));
    line->Require<TextLabel>("num")->SetText(Format("%u", changed->currentValue));
    line->Require<TextLabel>("upgrade_num")->SetText(Format("%u", changed->upgradedValue));
    line->Require<Picture>("symbol")->SetSprite(Sprites().GetSprite(
        IsArabic() ? "Sprites/ui_0/mov_icon_upgrade_progress_ar" : "Sprites/ui_0/mov_icon_upgrade_progress"));
}

// Relies on an earlier Update, which creates the card widget.
void SubsystemWidgetState::Subscribe() {
    cardWidget_->Subscribe();
    listeners_.Add<ButtonBoxReleasedEvent, &SubsystemWidgetState::OnGetCardsButtonsReleased>(*getCardsButton, this);
    listeners_.Add<ButtonBoxReleasedEvent, &SubsystemWidgetState::OnUpgradeButtonsReleased>(*upgradeButton, this);
}

// Must run before the next Update replaces the card, so that the card being let go is the one
// unsubscribed.
void SubsystemWidgetState::Unsubscribe() {
    cardWidget_->Unsubscribe();
    listeners_.Clear();
}

void SubsystemWidgetState::OnGetCardsButtonsReleased() { GameLogic::EmitTrigger("to_upgradeGetCards_popup"); }

void SubsystemWidgetState::OnUpgradeButtonsReleased() {
    // The soft currency comes first, so that a shortfall of it takes no cards.
    const ScriptTransaction payment({{ScriptTransactionItemType::SoftCurrency, upgradePrice_.sc},
                                     {ScriptTransactionItemType::UpgradeCard, cardInfo_}});
    // Free upgrades skip the payment entirely, so neither currency nor cards are taken. Otherwise
    // the upgrade is performed only if the payment succeeds.
    if (Cheat::GetInstance().FreeUpgrades || payment.Perform()) {
        parentWidget_.layout.PerformUpgrade(parentWidget_.subsystemType);
    } else {
        // The payment did not go through, so the screen receives the same price and cards and
        // takes over from there.
        parentWidget_.layout.OrderUpgrade(upgradePrice_.sc, cardInfo_);
    }
}

}  // namespace quartermile::UI
