/*
 * Fills the parts that store tiles share and routes the buy button to the code of the tile's own
 * kind. The constructor looks the parts up, Init stores the item and lets the derived class set
 * its picture, and the price and discount methods write into the labels. A release of the button
 * reaches Buy between Subscribe and Unsubscribe.
 */
#include "ui/shop/shop_item.h"

#include <cmath>
#include <string>

#include "host/engine/format.h"
#include "host/services/build_constants.h"

namespace quartermile {

ShopItemTemplate::ShopItemTemplate(WidgetPtr root) : widget(std::move(root)) {
    // In the other edition both pointers stay null, which InitDiscountInfo and ShowBestOfferMark
    // take as nothing to do.
    if (Build().VERSION_IS_FREEMIUM) {
        discountContainer_ = RequirePart("discount", "Discount info container not found!");
        discountContainer_->SetVisible(false);
        bestOfferMark_ = RequirePart("best_offer", "Best offer mark not found!");
        bestOfferMark_->SetVisible(false);
    }
    newPriceLabel_ = RequirePart<TextLabel>("new_price", "New price label not found!");
    oldPriceLabel_ = RequirePart<TextLabel>("old_price", "Old price label not found!");
    oldPriceContainer_ = RequirePart("old", "Old price container not found!");
    buyButton_ = RequirePart<ButtonBox>("buy_btn", "Buy button not found!");
}

void ShopItemTemplate::Init(const StoreItemInfo& itemInfo) {
    itemInfo_ = itemInfo;
    // The overrides read itemInfo_, so it has to be stored before this call.
    AdjustItemImage();
}

void ShopItemTemplate::Subscribe() {
    listeners_.Add<ButtonBoxReleasedEvent, &ShopItemTemplate::Buy>(*buyButton_, this);
}

void ShopItemTemplate::Unsubscribe() { listeners_.Clear(); }

void ShopItemTemplate::InitDiscountInfo(float discount, std::string_view timeLeft) const {
    if (!discountContainer_) return;
    // Rounds down: a share of 0.257 gives 25, and the label reads "-25%".
    const int percent = static_cast<int>(std::floor(discount * 100));
    discountContainer_->Require<TextLabel>("timer")->SetText(timeLeft);
    discountContainer_->Require<TextLabel>("discount_size")->SetText(Format("%d%%", -percent));
}

void ShopItemTemplate::ShowBestOfferMark(bool show) const {
    if (bestOfferMark_) bestOfferMark_->SetVisible(show);
}

void ShopItemTemplate::UpdateCost(float newPrice, std::optional<float> oldPrice, std::string_view currencyName,
                                  std::string_view priceFormat) const {
    const auto worded = [&](float price) {
        // With the pattern "%.2f", the price 4.5 and the name "USD" the result is "4.50 USD";
        // without a name it is "4.50".
        const std::string number = Format(priceFormat, price);
        return currencyName.empty() ? number : Format("%s %s", number, currencyName);
    };
    if (!oldPrice) {
        ShowOnlyPrice(worded(newPrice));
        return;
    }
    newPriceLabel_->SetPlainText(worded(newPrice));
    oldPriceLabel_->SetPlainText(worded(*oldPrice));
}

void ShopItemTemplate::ShowOnlyPrice(std::string_view price) const {
    // A price in dollars must not be taken for a text key.
    newPriceLabel_->SetPlainText(price);
    // This lasts: nothing in this class puts the container back.
    oldPriceContainer_->RemoveFromParent();
}

}  // namespace quartermile
