/*
 * Builds the screen on which the player raises the subsystems of the current bike, and carries the
 * upgrades out. DidLoad puts one row per subsystem into the list, and Update compares the rows to
 * mark the best of them. PerformUpgrade changes the profile first and then brings the rating, the
 * row and the top bar into line with it. When soft currency is short, OrderUpgrade keeps the cards
 * in pendingUpgrade_ until the order's event arrives; OnSoftCurrencyOrderCommit then takes them
 * and calls PerformUpgrade. The tables at the end must agree with the widget paths used in the
 * code.
 */
#include "ui/upgrades/upgrades_layout.h"

#include <algorithm>
#include <utility>

#include "game/cheats/cheat.h"
#include "host/engine/format.h"
#include "host/engine/layout_registry.h"
#include "host/engine/lookup.h"
#include "host/engine/math_helpers.h"
#include "host/engine/widgets.h"
#include "host/services/bike_rating_manager.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/purchase_events.h"
#include "host/services/scene_world.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/popups/not_enough_currency_popup.h"
#include "ui/script_transaction.h"
#include "ui/utils.h"

namespace quartermile {
namespace UI {
namespace {

constexpr float kRatingBarTransition = 500;

const BikeData& CurrentBike() { return GameData::GetInstance().GetBike(Session().playerBikeId); }

// Returns a copy, so levels read before an upgrade stay as they were after it.
upgrades::Levels CurrentLevels() { return Profile().GetBike(Session().playerBikeId).bikeUpgrades; }

// The levels need not be the bike's own: UpdateRatingPanel also passes the lowest and the highest
// ones to get the ends of its scale.
int RatingAt(const upgrades::Levels& levels) {
    return BikeRatingManager::GetInstance().GetBikeRating(CurrentBike(), levels).rating;
}

}  // namespace

UpgradesLayout::UpgradesLayout(WidgetPtr root)
    : HostingLayout(std::move(root)), ratingPanel_(root_->Require("right")) {}

void UpgradesLayout::DidLoad() {
    TopBar::GetInstance().UpdateLocation("$STR_TOP_BAR_UPGRADES");
    CurrentLevel().cameraType = MenuCameraType::Upgrades;
    Cheat::CopyUpgradeSwitches();
    LoadSubsystems();
    listeners_.Add<&UpgradesLayout::OnSoftCurrencyOrderCommit>(Game::GetInstance(), this);
    // The state machine binds it, and the tutorials count on it.
    root_->Require<ButtonBox>("redirect_btn");
}

void UpgradesLayout::WillUnload() {
    for (const auto& [subsystem, row] : subsystemWidgets) row->SetState(SubsystemWidgetStateId::Undefined);
}

// The list comes with placeholders named by number, and the rows take them in the order of
// kSubsystems. The counter is raised before it is used, so the first row replaces "1".
void UpgradesLayout::LoadSubsystems() {
    const SubsystemWidgetFactory factory;
    const WidgetPtr list = root_->Require("left");
    int place = 0;
    for (const upgrades::Subsystem subsystem : upgrades::kSubsystems) {
        // The reference is to the map's own slot, so the row is owned by the map from here on and
        // the lines below use it in place.
        auto& row = subsystemWidgets[subsystem] = factory.CreateWidget(*this, subsystem, CurrentLevels()[subsystem]);
        ReplacePlaceholderWidget(*list, Format("%d", ++place), row->root);
        row->UpdateState();
    }
}

// Needs two passes, since no row can be marked until the best gain of all is known. Only rows that
// can be upgraded now compete: with gains of 4 and 5, where just the first can be performed, best
// is 4 and the first is marked. Rows with equal gains are all marked. If none can be performed,
// best stays 0 and canPerformUpgrade keeps the marks off.
void UpgradesLayout::Update() {
    UpdateRatingPanel();

    int best = 0;
    for (const auto& [subsystem, row] : subsystemWidgets) {
        row->UpdateRatingInfo();
        if (row->canPerformUpgrade) best = std::max(best, row->ratingIncrease);
    }
    for (const auto& [subsystem, row] : subsystemWidgets) {
        row->ShowRecommendedLabel(row->canPerformUpgrade && row->ratingIncrease == best);
    }
}

void UpgradesLayout::UpdateRatingPanel() {
    const int current = RatingAt(CurrentLevels());
    const int min = RatingAt(LevelHelper::GetMinLevels());
    const int max = RatingAt(LevelHelper::GetMaxLevels());
    // Equal ends would make the share below a division by zero.
    Assert(min != max, "the bike's upgrades do not change its rating");

    ratingPanel_->Require<TextLabel>("cur_rank")->SetText(Format("%d", current));
    ratingPanel_->Require<TextLabel>("total_rank")->SetText(Format("%d", max));
    // Where the rating stands between its ends: 250 on a scale from 200 to 300 gives 0.5. Without
    // the casts the division would be one of integers and give 0 for anything short of the
    // maximum.
    const float share = static_cast<float>(current - min) / static_cast<float>(max - min);
    ratingPanel_->Require("progress")
        ->Require<ProgressBar>("current")
        ->SetValue(MathHelpers::Clamp01(share), kRatingBarTransition);
}

void UpgradesLayout::PerformUpgrade(upgrades::Subsystem subsystem) {
    CurrentLevel().ShowMovingLightEffect();

    const BikeId bikeId = Session().playerBikeId;
    // Must be read before the profile is changed, because CurrentLevels reads that same profile.
    const int oldRating = RatingAt(CurrentLevels());
    const upgrades::Levels newLevels = Profile().UpgradeBikeSubsystem(bikeId, subsystem);
    Game::GetInstance().Dispatch(SubsystemUpgradedEvent{subsystem, newLevels[subsystem], bikeId});
    Session().playerBikeRating = BikeRatingManager::GetInstance().CommitBikeRating(oldRating, CurrentBike(), newLevels);

    SubsystemWidget& row = *ValueAt(subsystemWidgets, subsystem, "the subsystem has no row");
    // The level goes in before UpdateState, so that the row is refreshed with the new level and
    // not the old one.
    row.level = newLevels[subsystem];
    row.UpdateState();

    TopBar::GetInstance().UpdateCurrency();
    TopBar::GetInstance().UpdateBikeInfo();
}

void UpgradesLayout::OrderUpgrade(int softPrice, const UpgradeCard& cards) {
    ThrowNotEnoughSoftCurrencyPopUp(softPrice);
    // Only now: placing an order fails an earlier one, and that must not drop this upgrade.
    pendingUpgrade_ = cards;
}

void UpgradesLayout::OnSoftCurrencyOrderCommit(const SoftCurrencyOrderProcessedEvent& event) {
    // Empties the slot before anything else, so one order can raise a subsystem at most once, and
    // a failed order drops its upgrade too. An order that was placed with no upgrade waiting finds
    // nothing here and is passed over.
    const std::optional<UpgradeCard> cards = std::exchange(pendingUpgrade_, std::nullopt);
    if (!cards || !event.succeeded) return;
    // The order has paid the soft price, and nothing else.
    if (ScriptTransaction({{ScriptTransactionItemType::UpgradeCard, *cards}}).Perform()) {
        // Reached only once the cards have been taken as well, since PerformUpgrade itself charges
        // nothing.
        PerformUpgrade(cards->subsystemType);
    }
}

}  // namespace UI

namespace {

// The children "1" to "6" are the placeholders that LoadSubsystems replaces, so a further
// subsystem needs a further entry here.
WidgetNeeds UpgradesLayoutNeeds() {
    return {Need<ScrollBox>("left"),
            Need("left/>1"),
            Need("left/>2"),
            Need("left/>3"),
            Need("left/>4"),
            Need("left/>5"),
            Need("left/>6"),
            Need<ProgressBar>("progress/current"),
            Need<ButtonBox>("redirect_btn"),
            Need("right"),
            Need<TextLabel>("right/cur_rank"),
            Need("right/progress"),
            Need<TextLabel>("right/total_rank")};
}

WidgetNeeds PrefabsUpgradeCellNeeds() { return {Need("state_off"), Need("state_on"), Need("state_on/..")}; }

WidgetNeeds PrefabsUpgradeHeadingNeeds() {
    return {Need<TextLabel>("level_current"), Need<TextLabel>("level_total"), Need<TextLabel>("subsystem_name")};
}

WidgetNeeds PrefabsUpgradeTemplateNeeds() {
    return {Need("default/../>default"),
            Need("default/../>upgraded"),
            Need("default/best_label"),
            Need("default/cards"),
            Need<ButtonBox>("default/get_cards_btn"),
            Need<TextLabel>("default/level_current"),
            Need<TextLabel>("default/level_total"),
            Need("default/no_upgrade_btn"),
            Need("default/param_1"),
            Need("default/progress"),
            Need<TextLabel>("default/subsystem_name"),
            Need<ButtonBox>("default/upgrade_btn"),
            Need("default/upgrade_progress"),
            Need<TextLabel>("default/upgrade_rank"),
            Need<TextLabel>("param_1/name"),
            Need<TextLabel>("param_1/num"),
            Need<Picture>("param_1/symbol"),
            Need<TextLabel>("param_1/upgrade_num"),
            Need<TextLabel>("progress/Label"),
            Need<ProgressBar>("progress/card_progress"),
            Need("upgrade_btn/free"),
            Need<TextLabel>("upgrade_btn/price"),
            Need("upgrade_progress/1"),
            Need("upgrade_progress/2"),
            Need("upgrade_progress/3"),
            Need("upgrade_progress/4"),
            Need("upgrade_progress/5"),
            Need("upgrade_progress/6"),
            Need<TextLabel>("upgraded/level_total"),
            Need<TextLabel>("upgraded/subsystem_name")};
}

}  // namespace

// The three prefabs are registered under their resource paths, the screen itself under its class
// name together with its resource.
void LoadUpgradesLayout() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("prefabs/upgrade_template", PrefabsUpgradeTemplateNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("prefabs/upgrade_heading", PrefabsUpgradeHeadingNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("prefabs/upgrade_cell", PrefabsUpgradeCellNeeds());
    UI::RegisterLayout<UI::UpgradesLayout>("UpgradesLayout", "upgrade/default", UpgradesLayoutNeeds());
}

}  // namespace quartermile
