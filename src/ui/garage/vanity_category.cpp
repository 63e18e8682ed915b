/*
 * Gives the helmets and the trails their price lookup and a common info area, and adds the unlock
 * hint and the redirect for locked items.
 */
#include "ui/garage/vanity_category.h"

#include "host/engine/localizer.h"
#include "host/services/price_manager.h"
#include "ui/garage/garage.h"

namespace quartermile {
namespace {

constexpr std::string_view kInfoAreaId = "trail_helmet_bonuses";

}  // namespace

// `root_` belongs to the base class, so it is set before the info area is looked up in it.
VanityCategory::VanityCategory(GarageLayout& layout, GarageCategory category, MenuCameraType cameraType,
                               std::string_view tabId)
    : Category(layout, {category, cameraType, tabId, kInfoAreaId}), itemInfoWidget_(root_->Require(kInfoAreaId)) {}

BuyCost VanityCategory::GetBuyCost(const std::string& itemId) const {
    return PriceManager::GetInstance().GetProductByIngameId(itemId).GetBuyCost();
}

void VanityCategory::ShowDetails(const VanityItemData& item, ItemState state, std::string_view unlockHint) {
    itemInfoWidget_.Update(Localize(item.localizationId), item.vanityItemRewards);
    // For other states the hint and the redirect stay as they were; this method does not hide
    // them.
    if (state != ItemState::Locked) return;
    layout_.vanityItemClue.SetState(true, FormatUnlockHint(unlockHint, item.unlockSeason));
    layout_.UpdateRedirectState(item);
}

}  // namespace quartermile
