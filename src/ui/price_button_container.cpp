#include "ui/price_button_container.h"

#include "host/engine/localizer.h"

namespace quartermile {

PriceButtonContainer::PriceButtonContainer(const Widget& container)
    : faces_{container.Require<ButtonBox>("buy_soft_btn"), container.Require<ButtonBox>("buy_hard_btn"),
             container.Require<ButtonBox>("buy_free_btn")} {}

void PriceButtonContainer::Show(bool visible) const {
    for (const ButtonPtr& face : faces_) face->SetVisible(visible);
}

void PriceButtonContainer::Update(const BuyCost& cost) {
    if (cost.soft > 0) {
        ShowPrice(PriceButtonContainerState::SoftCurrency, cost.soft);
    } else if (cost.hard > 0) {
        ShowPrice(PriceButtonContainerState::HardCurrency, cost.hard);
    } else {
        ShowFace(PriceButtonContainerState::Free);
    }
}

void PriceButtonContainer::Subscribe(const Callback& callback) {
    Unsubscribe();
    if (!callback) return;
    for (const ButtonPtr& face : faces_) listeners_.Add<ButtonBoxReleasedEvent>(*face, callback);
}

void PriceButtonContainer::ShowFace(PriceButtonContainerState state) {
    state_ = state;
    Show(false);
    GetFace(state).SetVisible(true);
}

void PriceButtonContainer::ShowPrice(PriceButtonContainerState state, int price) {
    ShowFace(state);
    GetFace(state).Require<TextLabel>("price")->SetText(Localizer::GetInstance().FormatCurrency(price));
}

ButtonBox& PriceButtonContainer::GetFace(PriceButtonContainerState state) const {
    return *faces_[static_cast<std::size_t>(state) - 1];
}

}  // namespace quartermile
