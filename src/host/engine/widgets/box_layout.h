#pragma once

#include "host/engine/widgets/widget.h"

namespace quartermile {

/// An axis, as the member of a vector that runs along it.
using Axis = float Vec2::*;

constexpr Axis kHorizontal = &Vec2::x;
constexpr Axis kVertical = &Vec2::y;

/// The two passes of a layout, and the arrangements that the boxes share. Sizes are measured from the leaves up, then
/// rectangles are handed down. Nothing gets less than it asks for: content overflows rather than shrinks.
class BoxLayout {
public:
    static void Run(Widget& root);

    static bool TakesRoom(const Widget& child) { return child.visible_ && !child.IsSheet(); }
    /// Gives `widget` its rectangle within its parent, and lays out everything inside it.
    static void Place(Widget& widget, Rect rect);
    /// Fixes the position of `child` for as long as it stays in its parent.
    static void Pin(Widget& child, Vec2 position);

    /// Children one after another, filling the area across the axis and sharing what it has to spare along it.
    static Vec2 MeasureLine(const Widget& box, Axis axis);
    static void ArrangeLine(Widget& box, Axis axis, Rect area);

    /// Children over each other, each filling the box.
    static Vec2 MeasureStack(const Widget& box);
    static void ArrangeStack(Widget& box);

    /// How many children take room.
    static int CountPlaced(const Widget& box);

private:
    static void Measure(Widget& widget);
};

}  // namespace quartermile
