/*
 * Gives each kind of box its way of measuring and arranging children, mostly by choosing an axis
 * and an area for the shared arrangements in BoxLayout. Grids and paged scroll boxes use
 * ArrangeCells instead. A scroll box also keeps its window length and greatest offset from the
 * last arrangement, and its scrolling methods work from these, which is why they run a layout
 * first.
 */
#include "host/engine/widgets/boxes.h"

#include <algorithm>

#include "host/engine/math_helpers.h"
#include "host/engine/widgets/box_layout.h"

namespace quartermile {
namespace {

constexpr Vec2 kDefaultWindowSize{360, 240};

Axis AxisOf(bool horizontal) { return horizontal ? kHorizontal : kVertical; }

/// Fills rows of `columns` cells.
void ArrangeCells(Widget& box, Vec2 cell, int columns) {
    int index = 0;
    for (const WidgetPtr& child : box.GetChildren()) {
        if (!BoxLayout::TakesRoom(*child)) continue;
        const int row = index / columns;
        const int column = index % columns;
        BoxLayout::Place(*child, {{cell.x * static_cast<float>(column), cell.y * static_cast<float>(row)}, cell});
        // Counts only children that take room, so a hidden one leaves no gap. In 3 columns the
        // fifth counted child has index 4 and lands in row 1, column 1.
        ++index;
    }
}

}  // namespace

Vec2 RowBox::MeasureContent() const { return BoxLayout::MeasureLine(*this, kHorizontal); }

void RowBox::ArrangeChildren() { BoxLayout::ArrangeLine(*this, kHorizontal, {{}, GetSize()}); }

Vec2 StackBox::MeasureContent() const { return BoxLayout::MeasureStack(*this); }

void StackBox::ArrangeChildren() { BoxLayout::ArrangeStack(*this); }

Vec2 TransformBox::MeasureContent() const { return BoxLayout::MeasureStack(*this); }

void TransformBox::ArrangeChildren() { BoxLayout::ArrangeStack(*this); }

// At least 1, as measuring and arranging both divide by it.
void GridBox::SetColumnCount(int columns) { columns_ = std::max(1, columns); }

Vec2 GridBox::MeasureContent() const {
    const Vec2 cell = BoxLayout::MeasureStack(*this);
    const int count = BoxLayout::CountPlaced(*this);
    // Rounds up: in 3 columns, 7 children need 2 + 1 rows and 6 need 2.
    const int rows = count / columns_ + (count % columns_ == 0 ? 0 : 1);
    return {cell.x * static_cast<float>(columns_), cell.y * static_cast<float>(rows)};
}

void GridBox::ArrangeChildren() {
    // Columns share the box's full width, while rows stay as high as the tallest child, so spare
    // height is left below them.
    ArrangeCells(*this, {GetSize().x / static_cast<float>(columns_), BoxLayout::MeasureStack(*this).y}, columns_);
}

void ManualBox::SetChildPosition(Widget& child, Vec2 position) {
    // Ignores a widget that is not a direct child, as its position would be relative to another
    // parent.
    if (IndexOf(child)) BoxLayout::Pin(child, position);
}

// The empty area leaves nothing to spare, so children keep their wanted sizes and stretch factors
// have no effect.
void ManualBox::ArrangeChildren() { BoxLayout::ArrangeLine(*this, kVertical, {}); }

void AutoSizeBox::ArrangeChildren() {
    const Vec2 content = BoxLayout::MeasureLine(*this, kVertical);
    // A 200 by 100 box around 120 by 40 content has {80, 60} to spare: the corner is {40, 30} when
    // centred and {80, 60} at the bottom right.
    const Vec2 spare = GetSize() - content;
    Vec2 corner;
    if (undersizeMode_ == UndersizeMode::AlignCenter) corner = spare * 0.5f;
    if (undersizeMode_ == UndersizeMode::AlignBottomRight) corner = spare;
    BoxLayout::ArrangeLine(*this, kVertical, {corner, content});
}

void ScrollBox::ScrollToPage(int page, float /*transitionMs*/) {
    Layout();
    ScrollTo(windowLength_ * static_cast<float>(page));
}

void ScrollBox::ScrollToRatio(float ratio, float /*transitionMs*/) {
    Layout();
    ScrollTo(greatestOffset_ * MathHelpers::Clamp01(ratio));
}

void ScrollBox::ScrollToWidgetCentered(const Widget& descendant, float /*transitionMs*/) {
    if (!descendant.IsInside(*this)) return;
    Layout();
    // The descendant's rectangle already includes the present scroll, so the distance between the
    // centres is added to the offset. At offset 50, with centres at 300 and 120, the new offset is
    // 230 before clamping.
    ScrollTo(offset_ + (descendant.GetRect().Centre() - GetRect().Centre()).*AxisOf(horizontal_));
}

void ScrollBox::ScrollTo(float offset) { offset_ = std::clamp(offset, 0.0f, greatestOffset_); }

Vec2 ScrollBox::MeasureContent() const {
    // A paged box has room for its largest page, so that no page spills into the next.
    Vec2 size = BoxLayout::MeasureStack(*this);
    // Asks for no length along the scrolling axis, since the content may be longer than the
    // window; the minimum or default size decides instead.
    if (!paged_) size.*AxisOf(horizontal_) = 0;
    return size;
}

Vec2 ScrollBox::GetDefaultSize() const { return kDefaultWindowSize; }

void ScrollBox::ArrangeChildren() {
    const Axis axis = AxisOf(horizontal_);
    const float window = GetSize().*axis;
    float content = 0;
    if (paged_) {
        const int pages = BoxLayout::CountPlaced(*this);
        // Without pages a horizontal box passes 0 columns, but ArrangeCells divides only when it
        // meets a child that takes room.
        ArrangeCells(*this, GetSize(), horizontal_ ? pages : 1);
        content = window * static_cast<float>(pages);
        // It stays on its page when the window changes size.
        if (window != windowLength_) offset_ = MathHelpers::Ratio(offset_, windowLength_) * window;
    } else {
        BoxLayout::ArrangeLine(*this, axis, {{}, GetSize()});
        content = BoxLayout::MeasureLine(*this, axis).*axis;
    }
    // Stored only now, as the rescaling above compares the new window with the old length.
    windowLength_ = window;
    greatestOffset_ = std::max(0.0f, content - window);
    // Clamps again, because the content may have shrunk or the window grown since the offset was
    // set.
    ScrollTo(offset_);
}

Vec2 ScrollBox::GetContentShift() const { return horizontal_ ? Vec2{offset_, 0} : Vec2{0, offset_}; }

}  // namespace quartermile
