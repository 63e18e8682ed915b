/*
 * Draws a bike in two places: as a tile in the garage's list and in the panel with its details. A
 * tile is filled once, for one bike, and afterwards only its fuel badges and upgrade icon change;
 * the panel is refilled for each bike shown. Both take the logo, the rank and the class label from
 * shared helpers. A tile's fuel badges are refreshed every frame by a task that runs between
 * Subscribe and Unsubscribe.
 */
#include "ui/garage/bike_views.h"

#include <array>

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/build_constants.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/sprites_storage.h"
#include "host/services/upgrades_helper.h"
#include "ui/garage/category.h"

namespace quartermile {
namespace {

/// In the order of `BikeClass`.
constexpr std::array kClassLabelIds{"bike_class_a", "bike_class_b", "bike_class_c", "bike_class_d"};
/// In the order of `upgrades::BikeUIParamType`.
constexpr std::array kParamRowIds{"power", "weight", "shifttime", "grip", "nitro"};

/// Leaves in `classes` only the label of that class, as found in `labels`.
void ShowClass(Widget& classes, const Widget& labels, BikeClass bikeClass) {
    // The label is cloned before the container is emptied, because both arguments may be the same
    // widget, as they are for a tile.
    const WidgetPtr label = labels.Require(kClassLabelIds[static_cast<std::size_t>(bikeClass)])->Clone();
    classes.RemoveAllChildren();
    classes.AddChild(label);
}

void ShowLogoAndRank(const Widget& view, const BikeData& bike) {
    view.Require<Picture>("bike_logo")->SetSprite(Sprites().GetBikeLogo(bike.bikeId));
    // The rank reflects the bike's upgrades, not its best possible rating.
    view.Require<TextLabel>("bike_rank")->SetText(std::to_string(RateAsOwned(bike).rating));
}

/// Keeps the two fuel badges of a tile up to date.
class FuelStateTask final : public FrameTask {
public:
    FuelStateTask(const Widget& tile, BikeId bikeId)
        : bikeId_(std::move(bikeId)),
          refueling_(tile.Require("info_refueling")),
          timeLeft_(refueling_->Require<TextLabel>("refueling")),
          empty_(tile.Require("info_empty")) {}

private:
    // At most one badge is visible. A bike with no fuel that is being refueled shows the time
    // left, and the empty badge stays hidden until refueling is over.
    void OnExecute() override {
        const GasolineManager& gasoline = GasolineManager::GetInstance();
        const bool isRefueling = gasoline.IsRefueling(bikeId_);
        if (isRefueling) timeLeft_->SetText(gasoline.GetCurrentInfo(bikeId_).time.ToString());
        refueling_->SetVisible(isRefueling);
        // A profile that replaces the player's may lack the bike.
        empty_->SetVisible(!isRefueling && Profile().IsBikeObtained(bikeId_) &&
                           Profile().GetBike(bikeId_).currentFuelPoints == 0);
    }

    BikeId bikeId_;
    WidgetPtr refueling_;
    std::shared_ptr<TextLabel> timeLeft_;
    WidgetPtr empty_;
};

/// One figure of a bike. The premium edition shows it without bars.
class UpgradeParamView {
public:
    explicit UpgradeParamView(WidgetPtr row) : row_(std::move(row)) {}

    void SetProgress(const upgrades::UIParamUpgradeInfo& info) const {
        row_->Require<TextLabel>("num")->SetText(std::to_string(info.actualValue));
        if (!Build().VERSION_IS_FREEMIUM) return;
        row_->Require<ProgressBar>("bg_progress")->SetValue(info.maxValuePercent, 0);
        // The actual value is a share of the bike's own maximum, so the two are multiplied to fit
        // the same scale. With a maximum of 0.8 and an actual share of 0.5, the bars stand at 0.8
        // and 0.4.
        row_->Require<ProgressBar>("actual_progress")->SetValue(info.maxValuePercent * info.actualValuePercent, 0);
    }

private:
    WidgetPtr row_;
};

}  // namespace

BikeRatingInfo RateAsOwned(const BikeData& bike) {
    return BikeRatingManager::GetInstance().GetBikeRating(bike,
                                                          UpgradesHelper::GetInstance().GetUpgradesByBike(bike, true));
}

BikeIconView::BikeIconView(Category& category, const BikeData& bike)
    : IconView(category, bike.bikeId, bike.bikeDisplay.fullName) {
    if (!Build().VERSION_IS_FREEMIUM) {
        for (const std::string_view id : {"info_refueling", "info_empty"}) {
            // Here the badges are optional, so a layout without them is accepted.
            if (const WidgetPtr badge = root->Find(id)) badge->SetVisible(false);
        }
    }
    root->Require<Picture>("bike_pic")->SetSprite(Sprites().GetBikeIcon(itemId_));
    ShowLogoAndRank(*root, bike);
    const WidgetPtr classes = root->Require("classes");
    // Leaves the tile with a single label for good, which is enough as a tile never changes its
    // bike.
    ShowClass(*classes, *classes, bike.bikeClass);

    // Read once, when the tile is made. Only a locked bike gets its blueprint count filled in, and
    // only an owned one its upgrade icon.
    const ItemState state = category.GetItemState(itemId_);
    if (state == ItemState::Owned) UpdateUpgradesIcon();
    if (state == ItemState::Locked) {
        root->Require<TextLabel>("blueprints_number")
            ->SetText(Localizer::GetInstance().GetFraction(Profile().GetBlueprint(itemId_).count,
                                                           GameData::GetInstance().GetBlueprintCostForBike(itemId_)));
    }
}

void BikeIconView::Subscribe() {
    IconView::Subscribe();
    // The bike may have become the player's since the tile was made, without the tile having the badges.
    const bool hasFuelBadges = Build().VERSION_IS_FREEMIUM && root->Find("info_refueling");
    // The idle check keeps a repeated call from starting a second task on the same badges.
    if (hasFuelBadges && Profile().IsBikeObtained(itemId_) && tasks_.IsIdle()) {
        tasks_.Start<FuelStateTask>(*root, itemId_);
    }
}

void BikeIconView::Unsubscribe() {
    IconView::Unsubscribe();
    // Ends the fuel task, so that the next Subscribe can start a new one.
    tasks_.CompleteAll();
}

void BikeIconView::UpdateUpgradesIcon() {
    root->Require("upgrade_available")->SetVisible(UpgradesHelper::GetInstance().HasAvailableUpgrades(itemId_));
}

BikeInfoView::BikeInfoView(WidgetPtr root, Widget& content)
    : root_(std::move(root)),
      statsContainer_(root_->Require("params_panel")),
      infoButton_(root_->Require("bike_info_btn")),
      bikeInfoManualLayout_(std::make_shared<ManualBox>()),
      classes_(root_->Require("classes")),
      classLabels_(classes_->Clone()) {
    // Positions are valid only after a layout pass, and the button's must be read before it is
    // moved to its new parent.
    content.Layout();
    // Makes the position relative to the content: a button at (300, 500) in content at (100, 200)
    // is placed at (200, 300).
    const Vec2 position = infoButton_->GetAbsolutePosition() - content.GetAbsolutePosition();
    content.AddChild(bikeInfoManualLayout_);
    bikeInfoManualLayout_->AddChild(infoButton_);
    bikeInfoManualLayout_->SetChildPosition(*infoButton_, position);
}

void BikeInfoView::Subscribe() {
    listeners_.Add<ButtonBoxReleasedEvent, &BikeInfoView::ToggleVisibility>(*infoButton_, this);
}

void BikeInfoView::SetActive(bool active) {
    // The player's choice outlasts a change of tab: a panel that was closed stays closed on
    // return.
    statsContainer_->SetVisible(active && isVisible_);
    // The button now sits under the content and not in the panel's tree, so it has to be hidden
    // separately.
    bikeInfoManualLayout_->SetVisible(active);
}

void BikeInfoView::SetBike(const BikeData& bike) {
    bikeId_ = bike.bikeId;
    ShowLogoAndRank(*root_, bike);
    root_->Require<TextLabel>("bike_name")->SetText(bike.bikeDisplay.fullName);
    // Rated at the highest levels, to show beside the present rank how far the bike can go.
    const BikeRatingInfo best = BikeRatingManager::GetInstance().GetBikeRating(bike, LevelHelper::GetMaxLevels());
    root_->Require<TextLabel>("bike_max_rank")->SetText(Format("%d", best.rating));
    ShowClass(*classes_, *classLabels_, bike.bikeClass);

    const WidgetPtr params = root_->Require("params");
    for (const upgrades::BikeUIParamType type : upgrades::kBikeUIParamTypes) {
        // The enum value picks the row, so kParamRowIds has to keep the enum's order.
        UpgradeParamView(params->Require(kParamRowIds[static_cast<std::size_t>(type)]))
            .SetProgress(UpgradesHelper::GetInstance().GetUpgradeInfo(bikeId_, type));
    }
}

void BikeInfoView::ToggleVisibility() {
    // Starts from what is on screen and stores the result, which SetActive uses later.
    isVisible_ = !statsContainer_->IsVisible();
    statsContainer_->SetVisible(isVisible_);
}

}  // namespace quartermile
