/*
 * Feeds the garage's shared category logic with helmets: the list, each one's state, its tile, and
 * what showing or giving one does. Showing a helmet writes it to the session at once, whatever its
 * state, while the last owned one is remembered apart. Unloading writes that one back, so a helmet
 * that was only tried on does not stay selected.
 */
#include "ui/garage/helmet_category.h"

#include "host/engine/localizer.h"
#include "host/services/game_session.h"
#include "host/services/garage_sorting_data.h"
#include "host/services/player_profile.h"
#include "host/services/purchase_events.h"
#include "host/services/rewards_helper.h"
#include "host/services/sprites_storage.h"

namespace quartermile {
namespace {

const HelmetData& GetHelmet(const HelmetId& helmetId) {
    const HelmetData* helmet = GameData::GetInstance().GetHelmet(helmetId);
    if (!helmet) AssertionFailed("the garage lists a helmet that the game's data lacks");
    return *helmet;
}

class HelmetIconView final : public IconView {
public:
    HelmetIconView(Category& category, const HelmetData& helmet)
        : IconView(category, helmet.helmetId, Localize(helmet.localizationId)) {
        root->Require<Picture>("helmet_pic")->SetSprite(Sprites().GetHelmetSprite(itemId_));
    }
};

}  // namespace

// The second id is copied from the first, which the header declares earlier and so is already set.
HelmetCategory::HelmetCategory(GarageLayout& layout)
    : VanityCategory(layout, GarageCategory::Helmets, MenuCameraType::GarageHelmet, "helmets_btn"),
      selectedHelmetId_(Session().selectedHelmetId),
      lastObtainedHelmetId_(selectedHelmetId_) {}

ItemState HelmetCategory::GetItemState(const std::string& helmetId) const {
    if (Profile().IsHelmetObtained(helmetId)) return ItemState::Owned;
    return RewardsHelper::GetInstance().IsUnlocked(GetHelmet(helmetId)) ? ItemState::Purchasable : ItemState::Locked;
}

void HelmetCategory::WillUnload() {
    Session().selectedHelmetId = lastObtainedHelmetId_;
    Category::WillUnload();
}

std::vector<std::string> HelmetCategory::ListItems() const { return GarageSortingData::GetInstance().helmets; }

void HelmetCategory::SortItems() { GarageSortingData::GetInstance().SortHelmets(); }

std::unique_ptr<IconView> HelmetCategory::MakeTile(const std::string& helmetId) {
    return std::make_unique<HelmetIconView>(*this, GetHelmet(helmetId));
}

void HelmetCategory::ShowItem(const std::string& helmetId, ItemState state) {
    selectedHelmetId_ = helmetId;
    Session().selectedHelmetId = helmetId;
    Session().lastInspectedHelmetId = helmetId;
    // With A owned and B locked, showing A and then B leaves B in the session but A here, and A is
    // what unloading restores.
    if (state == ItemState::Owned) lastObtainedHelmetId_ = helmetId;
    ShowDetails(GetHelmet(helmetId), state, "STR_HELMET_UNLOCK_HINT");
}

void HelmetCategory::GiveItem(const std::string& helmetId) {
    // The profile is changed first, so that whoever handles the event finds the helmet owned.
    Profile().AddHelmet(helmetId);
    Dispatch(HelmetPurchasedEvent{helmetId});
}

}  // namespace quartermile
