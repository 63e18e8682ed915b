#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "host/engine/widgets.h"
#include "host/services/store.h"

namespace quartermile {

/// The tile of one item of the store. It buys the item only while it is subscribed.
class ShopItemTemplate : public EventReceiver {
public:
    virtual ~ShopItemTemplate() = default;

    virtual void Init(const StoreItemInfo& itemInfo);
    void Subscribe();
    void Unsubscribe();

    // Only the tiles of the freemium edition have these two marks; they start hidden.

    /// `discount` is a share of the price, 0 to 1.
    void InitDiscountInfo(float discount, std::string_view timeLeft) const;
    void ShowBestOfferMark(bool show) const;

    /// `priceFormat` is a pattern for one number, and `currencyName` may be empty.
    void UpdateCost(float newPrice, std::optional<float> oldPrice, std::string_view currencyName,
                    std::string_view priceFormat) const;

    const WidgetPtr widget;

protected:
    explicit ShopItemTemplate(WidgetPtr root);

    /// As `Require`, but a template that no layout file made fails with `complaint`.
    template <class T = Widget>
    std::shared_ptr<T> RequirePart(std::string_view id, std::string_view complaint) const {
        std::shared_ptr<T> part = widget->GetOrigin() ? widget->Require<T>(id) : widget->Find<T>(id);
        Assert(part != nullptr, complaint);
        return part;
    }

    void ShowOnlyPrice(std::string_view price) const;

    StoreItemInfo itemInfo_;

private:
    virtual void AdjustItemImage() = 0;
    virtual void Buy() = 0;

    WidgetPtr discountContainer_;
    WidgetPtr bestOfferMark_;
    std::shared_ptr<TextLabel> newPriceLabel_;
    std::shared_ptr<TextLabel> oldPriceLabel_;
    WidgetPtr oldPriceContainer_;
    ButtonPtr buyButton_;
};

using ShopItemPtr = std::unique_ptr<ShopItemTemplate>;

}  // namespace quartermile
