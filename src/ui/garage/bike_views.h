#pragma once

#include <memory>

#include "host/engine/tasks.h"
#include "host/services/bike_rating_manager.h"
#include "host/services/game_data.h"
#include "ui/garage/icon_view.h"

namespace quartermile {

/// At the player's upgrade levels, or for a bike that is not owned at the lowest.
BikeRatingInfo RateAsOwned(const BikeData& bike);

/// The tile of a bike. That of an owned one follows its tank while it is subscribed.
class BikeIconView final : public IconView {
public:
    BikeIconView(Category& category, const BikeData& bike);

    void Subscribe() override;
    void Unsubscribe() override;

private:
    void UpdateUpgradesIcon();

    TaskGroup tasks_;
};

/// The details of the selected bike, with a panel of its figures that the info button folds in and out.
class BikeInfoView final : public EventReceiver {
public:
    /// Moves the info button out of `root` and into `content`, without changing its place on the screen.
    BikeInfoView(WidgetPtr root, Widget& content);

    void Subscribe();
    void Unsubscribe() { listeners_.Clear(); }
    /// The info button and the figures are shown on the bikes tab only; the figures come back as they were left.
    void SetActive(bool active);

    void SetBike(const BikeData& bike);
    /// Empty until the first `SetBike`.
    const BikeId& GetBikeId() const { return bikeId_; }

private:
    void ToggleVisibility();

    const WidgetPtr root_;
    const WidgetPtr statsContainer_;
    const WidgetPtr infoButton_;
    const std::shared_ptr<ManualBox> bikeInfoManualLayout_;
    const WidgetPtr classes_;
    /// Holds the labels of all classes, of which `classes_` has one at a time.
    const WidgetPtr classLabels_;
    BikeId bikeId_;
    bool isVisible_ = false;
};

}  // namespace quartermile
