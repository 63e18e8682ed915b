#pragma once

#include <string>
#include <string_view>

#include "host/engine/widgets.h"
#include "ui/garage/category_items_templates.h"

namespace quartermile {

class Category;

/// The tile of one item in the garage. Its template shows the state that the item had when the tile was made.
class IconView : public EventReceiver {
public:
    virtual ~IconView() = default;

    /// Subscribing twice is the same as once.
    virtual void Subscribe();
    virtual void Unsubscribe();
    /// Selecting an item that can be acquired clears its mark as a new arrival.
    void SetSelected(bool selected);
    bool ShowsPromoCorner() const { return promoCorner_ && promoCorner_->IsVisible(); }

    const ButtonPtr root;

protected:
    /// `name` goes to the label "item_name", where the template has one.
    IconView(Category& category, std::string itemId, std::string_view name, bool isSuitable = true);

    const std::string itemId_;

private:
    bool CanBeAcquired() const;
    void ShowPromoCorner(bool show);
    void OnButtonReleased();

    Category& category_;
    /// Null when the template has none.
    const WidgetPtr promoCorner_;
};

}  // namespace quartermile
