#pragma once

#include "ui/garage/vanity_category.h"

namespace quartermile {

/// The garage's nitro trails. Selecting an owned one equips it; one that the bike cannot wear cannot be selected.
class NitroEffectCategory final : public VanityCategory {
public:
    explicit NitroEffectCategory(GarageLayout& layout);

    ItemState GetItemState(const std::string& trailId) const override;
    void SetActive(bool active) override;

private:
    std::vector<std::string> ListItems() const override;
    void SortItems() override;
    std::unique_ptr<IconView> MakeTile(const std::string& trailId) override;
    std::string GetDefaultItem() const override { return selectedNitroEffectId_; }
    void ShowItem(const std::string& trailId, ItemState state) override;
    void GiveItem(const std::string& trailId) override;

    bool IsSelectedNitroEffectAvailable() const;

    NitroEffectId selectedNitroEffectId_;
};

}  // namespace quartermile
