/*
 * Run must measure the whole tree before it places anything, because the arrangements read the
 * wanted sizes that Measure stored. Place and each widget's ArrangeChildren then call each other
 * down the tree: Place settles one rectangle, and ArrangeChildren comes back through the
 * arrangements here to place the children in it.
 */
#include "host/engine/widgets/box_layout.h"

#include <algorithm>

namespace quartermile {
namespace {

Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

}  // namespace

void BoxLayout::Run(Widget& root) {
    Measure(root);
    Place(root, {{}, kScreenSize});
}

void BoxLayout::Measure(Widget& widget) {
    for (const WidgetPtr& child : widget.children_) Measure(*child);
    widget.wantedSize_ = Max(widget.MeasureContent(), widget.minimumSize_);
    for (const Axis axis : {kHorizontal, kVertical}) {
        // Each axis falls back by itself: a childless widget with minimum {200, 0} and default
        // {120, 40} wants 200 by 40.
        if (widget.wantedSize_.*axis <= 0) widget.wantedSize_.*axis = widget.GetDefaultSize().*axis;
    }
}

void BoxLayout::Place(Widget& widget, Rect rect) {
    widget.position_ = widget.pinnedPosition_.value_or(rect.position);
    // Set before ArrangeChildren, which divides up this size and not the one handed in.
    widget.size_ = Max(rect.size, widget.wantedSize_);
    widget.ArrangeChildren();
    // Hidden children get a size too: a screen may measure a widget before it shows it.
    for (const WidgetPtr& child : widget.children_) {
        if (!TakesRoom(*child)) Place(*child, {{}, child->IsSheet() ? widget.size_ : Vec2{}});
    }
}

void BoxLayout::Pin(Widget& child, Vec2 position) {
    child.pinnedPosition_ = position;
    child.position_ = position;
}

Vec2 BoxLayout::MeasureLine(const Widget& box, Axis axis) {
    Vec2 size = MeasureStack(box);
    size.*axis = 0;
    for (const WidgetPtr& child : box.children_) {
        if (TakesRoom(*child)) size.*axis += child->wantedSize_.*axis;
    }
    return size;
}

void BoxLayout::ArrangeLine(Widget& box, Axis axis, Rect area) {
    const float spare = std::max(0.0f, area.size.*axis - MeasureLine(box, axis).*axis);
    // A negative stretch factor counts as 0, so it cannot take room from its siblings.
    const auto shareOf = [](const Widget& child) { return std::max(0.0f, child.stretchFactor_); };
    float shares = 0;
    for (const WidgetPtr& child : box.children_) {
        if (TakesRoom(*child)) shares += shareOf(*child);
    }

    Rect cell = area;
    for (const WidgetPtr& child : box.children_) {
        if (!TakesRoom(*child)) continue;
        // With 300 to fill, children wanting 50 and 100 with factors 1 and 2 share the spare 150
        // as 50 and 100, and get 100 and 200.
        cell.size.*axis = child->wantedSize_.*axis + (shares > 0 ? spare * (shareOf(*child) / shares) : 0);
        Place(*child, cell);
        // A pinned child uses up its cell too, so pinning one does not move those after it.
        cell.position.*axis += cell.size.*axis;
    }
}

Vec2 BoxLayout::MeasureStack(const Widget& box) {
    Vec2 size;
    for (const WidgetPtr& child : box.children_) {
        if (TakesRoom(*child)) size = Max(size, child->wantedSize_);
    }
    return size;
}

void BoxLayout::ArrangeStack(Widget& box) {
    for (const WidgetPtr& child : box.children_) {
        if (TakesRoom(*child)) Place(*child, {{}, box.size_});
    }
}

int BoxLayout::CountPlaced(const Widget& box) {
    return static_cast<int>(std::ranges::count_if(box.children_, [](const auto& child) { return TakesRoom(*child); }));
}

}  // namespace quartermile
