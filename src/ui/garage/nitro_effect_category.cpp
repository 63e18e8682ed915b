/*
 * Feeds the garage's shared category logic with nitro trails, whose tiles and selection depend on
 * the bike chosen in the menu. Activating the tab therefore refreshes the tiles and corrects the
 * selection before the base class takes over. The session holds two ids: the trail on show, which
 * is cleared when the tab is left, and the player's own, which this code changes only when an
 * owned trail is shown.
 */
#include "ui/garage/nitro_effect_category.h"

#include <algorithm>

#include "host/engine/localizer.h"
#include "host/services/game_session.h"
#include "host/services/garage_sorting_data.h"
#include "host/services/player_profile.h"
#include "host/services/purchase_events.h"
#include "host/services/rewards_helper.h"
#include "host/services/sprites_storage.h"

namespace quartermile {
namespace {

const NitroEffectData& GetTrail(const NitroEffectId& trailId) {
    const NitroEffectData* trail = GameData::GetInstance().GetNitroEffect(trailId);
    if (!trail) AssertionFailed("the garage lists a trail that the game's data lacks");
    return *trail;
}

// Reads the bike from the session at the moment of the call, so a tile built on this answer goes
// stale when the bike changes.
bool SuitsMenuBike(const NitroEffectId& trailId) {
    const auto suitable = GarageSortingData::GetInstance().GetNitrofEffectsForBike(Session().menuSelectedBikeId);
    return std::ranges::find(suitable, trailId) != suitable.end();
}

class NitroEffectIconView final : public IconView {
public:
    NitroEffectIconView(Category& category, const NitroEffectData& trail)
        : IconView(category, trail.nitroEffectId, Localize(trail.localizationId), SuitsMenuBike(trail.nitroEffectId)) {
        root->Require<Picture>("trail_pic")->SetSprite(Sprites().GetNitroEffectSprite(itemId_));
    }
};

}  // namespace

NitroEffectCategory::NitroEffectCategory(GarageLayout& layout)
    : VanityCategory(layout, GarageCategory::NitroEffects, MenuCameraType::GarageNitroEffect, "trails_btn"),
      selectedNitroEffectId_(Session().playerNitroEffectId) {}

ItemState NitroEffectCategory::GetItemState(const std::string& trailId) const {
    // Ownership is tested first, so an obtained trail stays Owned whatever the unlock rules say.
    if (Profile().IsNitroEffectObtained(trailId)) return ItemState::Owned;
    return RewardsHelper::GetInstance().IsUnlocked(GetTrail(trailId)) ? ItemState::Purchasable : ItemState::Locked;
}

void NitroEffectCategory::SetActive(bool active) {
    if (active) {
        // The bike may have changed since the tiles were made.
        for (const NitroEffectId& trailId : ListItems()) RefreshIcon(trailId);
        // A trail picked for one bike may not suit the next; the new bike's default then replaces
        // it.
        if (!IsSelectedNitroEffectAvailable()) {
            selectedNitroEffectId_ =
                GameData::GetInstance().GetDefaultNitroEffectIdForBike(Session().menuSelectedBikeId);
        }
    } else {
        Session().menuSelectedNitroEffectId.clear();
    }
    // Comes last, so that `GetDefaultItem` already returns the id settled above.
    Category::SetActive(active);
}

std::vector<std::string> NitroEffectCategory::ListItems() const {
    return GarageSortingData::GetInstance().nitroEffects;
}

void NitroEffectCategory::SortItems() { GarageSortingData::GetInstance().SortNitroEffects(); }

std::unique_ptr<IconView> NitroEffectCategory::MakeTile(const std::string& trailId) {
    return std::make_unique<NitroEffectIconView>(*this, GetTrail(trailId));
}

void NitroEffectCategory::ShowItem(const std::string& trailId, ItemState state) {
    selectedNitroEffectId_ = trailId;
    Session().menuSelectedNitroEffectId = trailId;
    Session().lastInspectedNitroEffectId = trailId;
    // If owned A is shown and then purchasable B, the menu's trail is B while the player's stays
    // A.
    if (state == ItemState::Owned) Session().playerNitroEffectId = trailId;
    ShowDetails(GetTrail(trailId), state, "STR_TRAIL_UNLOCK_HINT");
}

void NitroEffectCategory::GiveItem(const std::string& trailId) {
    // The trail is in the profile before the event goes out, so a handler that asks for its state
    // gets Owned.
    Profile().AddNitroEffect(trailId);
    Dispatch(NitroEffectPurchasedEvent{trailId});
}

bool NitroEffectCategory::IsSelectedNitroEffectAvailable() const {
    return HasTile(selectedNitroEffectId_) && SuitsMenuBike(selectedNitroEffectId_);
}

}  // namespace quartermile
