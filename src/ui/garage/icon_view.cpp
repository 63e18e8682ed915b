/*
 * Builds an item's tile from the template that fits its state, and reports a released tile to its
 * category. The template is fixed at construction, whereas selecting the tile asks the category
 * for the state afresh.
 */
#include "ui/garage/icon_view.h"

#include "host/services/player_profile.h"
#include "ui/garage/category.h"
#include "ui/garage/garage.h"

namespace quartermile {
namespace {

// Suitability is tested first, so an unsuitable item gets its own template even when it is owned.
CategoryItemTemplate ChooseTemplate(ItemState state, bool isSuitable) {
    if (!isSuitable) return CategoryItemTemplate::NotSuitable;
    if (state == ItemState::Owned) return CategoryItemTemplate::Purchased;
    return state == ItemState::Purchasable ? CategoryItemTemplate::Opened : CategoryItemTemplate::Locked;
}

}  // namespace

// The state is looked up with the parameter while `root` is initialised, which comes first in the
// header's order; only then is `itemId` moved away.
IconView::IconView(Category& category, std::string itemId, std::string_view name, bool isSuitable)
    : root(category.GetLayout().itemTemplates.CloneTemplate(category.GetId(),
                                                            ChooseTemplate(category.GetItemState(itemId), isSuitable))),
      itemId_(std::move(itemId)),
      category_(category),
      promoCorner_(root->Find("promo_corner")) {
    if (const auto label = root->Find<TextLabel>("item_name")) label->SetText(name);
    ShowPromoCorner(CanBeAcquired() && Profile().GetGarageNewArrivalsStorage().IsNew(itemId_));
}

void IconView::Subscribe() { listeners_.Add<ButtonBoxReleasedEvent, &IconView::OnButtonReleased>(*root, this); }

void IconView::Unsubscribe() { listeners_.Clear(); }

void IconView::SetSelected(bool selected) {
    root->SetSelected(selected);
    if (!selected) return;
    ShowPromoCorner(false);
    // A locked item keeps its mark when selected, so a tile made after the unlock can still show
    // it.
    if (CanBeAcquired()) Profile().GetGarageNewArrivalsStorage().SetOld(itemId_);
}

bool IconView::CanBeAcquired() const { return category_.GetItemState(itemId_) == ItemState::Purchasable; }

void IconView::ShowPromoCorner(bool show) {
    if (promoCorner_) promoCorner_->SetVisible(show);
}

void IconView::OnButtonReleased() { category_.OnItemSelected(itemId_); }

}  // namespace quartermile
