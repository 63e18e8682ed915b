#pragma once

#include <memory>

#include "ui/garage/bike_class_widget.h"
#include "ui/garage/bike_views.h"
#include "ui/garage/category.h"

namespace quartermile {

/// The garage's bikes. Selecting an owned one makes it the player's bike at once.
class BikeCategory final : public Category {
public:
    explicit BikeCategory(GarageLayout& layout);

    ItemState GetItemState(const std::string& bikeId) const override;

    void DidLoad() override;
    void WillUnload() override;
    void SetActive(bool active) override;
    void ReloadItems() override;

    /// For the fuel panel's buttons; they act on the bike shown.
    void OnStartRefueling();
    void OnSkipRefueling();

private:
    std::vector<std::string> ListItems() const override;
    void SortItems() override;
    std::unique_ptr<IconView> MakeTile(const std::string& bikeId) override;
    std::string GetDefaultItem() const override;
    BuyCost GetBuyCost(const std::string& bikeId) const override;
    void ShowItem(const std::string& bikeId, ItemState state) override;
    void GiveItem(const std::string& bikeId) override;

    void ShowUpgradeButtons(const BikeData& bike, ItemState state);
    void ShowBlueprints(const BikeId& bikeId);
    void OnTestRideReleased();

    BikeInfoView infoView_;
    const std::unique_ptr<BikeClassWidget> bikeClassWidget_;
    const WidgetPtr testRideBtn_;
};

}  // namespace quartermile
