#pragma once

#include "ui/garage/vanity_category.h"

namespace quartermile {

/// The garage's helmets. The rider tries on whichever is selected, and leaves the garage in an owned one.
class HelmetCategory final : public VanityCategory {
public:
    explicit HelmetCategory(GarageLayout& layout);

    ItemState GetItemState(const std::string& helmetId) const override;
    void WillUnload() override;

private:
    std::vector<std::string> ListItems() const override;
    void SortItems() override;
    std::unique_ptr<IconView> MakeTile(const std::string& helmetId) override;
    std::string GetDefaultItem() const override { return selectedHelmetId_; }
    void ShowItem(const std::string& helmetId, ItemState state) override;
    void GiveItem(const std::string& helmetId) override;

    HelmetId selectedHelmetId_;
    /// The owned helmet selected last, or the one worn on entry.
    HelmetId lastObtainedHelmetId_;
};

}  // namespace quartermile
