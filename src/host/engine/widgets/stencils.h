#pragma once

#include <vector>

#include "host/engine/widgets/widget.h"

namespace quartermile {

/// A sheet over everything that comes before it in tree order, with rectangles cut out. It takes no room in its parent.
class Stencil : public Widget {
public:
    using Widget::Widget;

    /// Cuts out the rectangle that `widget` has now, so lay the screens out first.
    void AddWidgetRect(const Widget& widget);
    void Clear() { rects_.clear(); }

    const std::vector<Rect>& GetRects() const { return rects_; }
    bool IsOpenAt(Vec2 point) const;

private:
    bool IsSheet() const override { return true; }

    std::vector<Rect> rects_;
};

/// Lets touches through only inside its rectangles.
class TouchStencil final : public WidgetKind<TouchStencil, Stencil> {
public:
    using WidgetKind::WidgetKind;
};

/// Darkens everything outside its rectangles, and stops no touch.
class DimStencil final : public WidgetKind<DimStencil, Stencil> {
public:
    using WidgetKind::WidgetKind;
};

}  // namespace quartermile
