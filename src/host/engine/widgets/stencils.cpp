/*
 * Collects copies of widget rectangles, so later layouts move no opening; without any, no point is
 * open.
 */
#include "host/engine/widgets/stencils.h"

#include <algorithm>

namespace quartermile {

void Stencil::AddWidgetRect(const Widget& widget) { rects_.push_back(widget.GetRect()); }

bool Stencil::IsOpenAt(Vec2 point) const {
    return std::ranges::any_of(rects_, [point](const Rect& rect) { return rect.Contains(point); });
}

}  // namespace quartermile
