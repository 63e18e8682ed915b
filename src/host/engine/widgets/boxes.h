#pragma once

#include "host/engine/widgets/widget.h"

namespace quartermile {

/// Sets its children side by side.
class RowBox final : public WidgetKind<RowBox> {
public:
    using WidgetKind::WidgetKind;

private:
    Vec2 MeasureContent() const override;
    void ArrangeChildren() override;
};

/// Lays its children over each other, the last on top.
class StackBox final : public WidgetKind<StackBox> {
public:
    using WidgetKind::WidgetKind;

private:
    Vec2 MeasureContent() const override;
    void ArrangeChildren() override;
};

/// Fills rows of equal cells.
class GridBox final : public WidgetKind<GridBox> {
public:
    using WidgetKind::WidgetKind;

    void SetColumnCount(int columns);

private:
    Vec2 MeasureContent() const override;
    void ArrangeChildren() override;

    int columns_ = 1;
};

/// Leaves each child where it is put; those not yet put anywhere stand top to bottom.
class ManualBox final : public WidgetKind<ManualBox> {
public:
    using WidgetKind::WidgetKind;

    void SetChildPosition(Widget& child, Vec2 position);

private:
    void ArrangeChildren() override;
};

enum class UndersizeMode { AlignTopLeft, AlignCenter, AlignBottomRight };

/// Aligns content that is smaller than itself.
class AutoSizeBox final : public WidgetKind<AutoSizeBox> {
public:
    using WidgetKind::WidgetKind;

    UndersizeMode GetUndersizeMode() const { return undersizeMode_; }
    void SetUndersizeMode(UndersizeMode mode) { undersizeMode_ = mode; }

private:
    void ArrangeChildren() override;

    UndersizeMode undersizeMode_ = UndersizeMode::AlignTopLeft;
};

/// Draws its children moved and scaled. It changes their looks only, not their rectangles.
class TransformBox final : public WidgetKind<TransformBox> {
public:
    using WidgetKind::WidgetKind;

    /// The offset, in units of the box's own size.
    Vec2 GetFactor() const { return factor_; }
    void SetFactor(Vec2 factor) { factor_ = factor; }
    Vec2 GetScale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }

private:
    Vec2 MeasureContent() const override;
    void ArrangeChildren() override;

    Vec2 factor_;
    Vec2 scale_{1, 1};
};

/// A window onto children that are set out along one axis. In a paged box each child fills the window.
/// This engine scrolls at once, whatever the transition.
class ScrollBox final : public WidgetKind<ScrollBox> {
public:
    using WidgetKind::WidgetKind;

    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    void SetPaged(bool paged) { paged_ = paged; }

    /// While this is off, a finger cannot reach what lies outside the window.
    bool IsManualScrollEnabled() const { return manualScroll_; }
    void SetManualScrollEnabled(bool enabled) { manualScroll_ = enabled; }
    bool UsesOppositeScrollBarSide() const { return oppositeScrollBarSide_; }
    void SetUseOppositeScrollBarSide(bool opposite) { oppositeScrollBarSide_ = opposite; }

    float GetScrollOffset() const { return offset_; }
    /// The three lay the tree out first, and stop at the ends of the content.
    void ScrollToPage(int page, float transitionMs);
    void ScrollToRatio(float ratio, float transitionMs);
    /// Brings a descendant to the centre of the window.
    void ScrollToWidgetCentered(const Widget& descendant, float transitionMs);

private:
    Vec2 MeasureContent() const override;
    void ArrangeChildren() override;
    Vec2 GetDefaultSize() const override;
    Vec2 GetContentShift() const override;
    void ScrollTo(float offset);

    bool horizontal_ = false;
    bool paged_ = false;
    bool manualScroll_ = true;
    bool oppositeScrollBarSide_ = false;
    float offset_ = 0;
    float windowLength_ = 0;
    float greatestOffset_ = 0;
};

}  // namespace quartermile
