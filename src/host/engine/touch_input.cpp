/*
 * Decides what a finger can reach by working out how widgets appear from the root down: their
 * rectangle, whether they are enabled and which window clips them. A survey walks the shown tree
 * in drawing order and records its controls, and popups, debug layouts and stencils met later
 * cover those recorded earlier. Press, Slide and Release lay the tree out first, since the survey
 * reads positions and sizes from the widgets. `held_` and the flag in each control change
 * together.
 */
#include "host/engine/touch_input.h"

#include <algorithm>
#include <utility>

#include "host/engine/screen_manager.h"
#include "host/engine/widgets/boxes.h"
#include "host/engine/widgets/stencils.h"

namespace quartermile {
namespace {

/// Keeps rounding from showing a sliver of the neighbouring page.
constexpr float kSliver = 0.5f;

/// How a drawn widget appears to a finger.
struct Appearance {
    Rect rect;
    bool enabled = true;
    /// Its children are out of reach beyond this.
    std::optional<Rect> window;
};

// Rectangles that do not meet give a negative size: spans 0 to 10 and 15 to 20 start at 15 and end
// at 10, which makes -5. The sliver test then rejects them.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 endOfA = a.position + a.size;
    const Vec2 endOfB = b.position + b.size;
    const Vec2 start{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
    return {start, Vec2{std::min(endOfA.x, endOfB.x), std::min(endOfA.y, endOfB.y)} - start};
}

/// Nothing for a widget that is not drawn. `parent` is null for the root.
std::optional<Appearance> AppearanceIn(const Widget* parent, const Appearance& outer, const Widget& widget) {
    if (!widget.IsVisible()) return std::nullopt;
    // A button draws just some of its children, so the parent is asked as well.
    if (const auto* button = dynamic_cast<const ButtonBox*>(parent); button && !button->Draws(widget)) {
        return std::nullopt;
    }

    // Positions add up from the root: a parent at 100 with a child at 10 puts the child at 110.
    // One disabled ancestor disables all beneath it.
    Appearance own{{outer.rect.position + widget.GetPositionInParent(), widget.GetSize()},
                   outer.enabled && widget.IsEnabled(),
                   outer.window};
    const Rect seen = outer.window ? Intersection(own.rect, *outer.window) : own.rect;
    // Size matters just inside a window; elsewhere a widget of zero size still counts as drawn.
    if (outer.window && (seen.size.x < kSliver || seen.size.y < kSliver)) return std::nullopt;
    if (const auto* scrollBox = dynamic_cast<const ScrollBox*>(&widget)) {
        // A box that a finger cannot scroll limits its children to its own visible part, so nested
        // ones narrow the window further.
        own.window = scrollBox->IsManualScrollEnabled() ? std::nullopt : std::optional(seen);
    }
    return own;
}

std::optional<Appearance> AppearanceOf(const Widget& widget, const Widget& root) {
    if (&widget == &root) return AppearanceIn(nullptr, {}, widget);
    const WidgetPtr parent = widget.GetParent();
    // Climbs to the root before judging anything. A chain of parents that ends without meeting
    // `root` gives nothing, so a detached widget is not on screen.
    const std::optional<Appearance> outer = parent ? AppearanceOf(*parent, root) : std::nullopt;
    return outer ? AppearanceIn(parent.get(), *outer, widget) : std::nullopt;
}

/// The drawn controls in tree order, each with its refusal, from one walk over the shown tree.
class Survey {
public:
    struct Entry {
        std::shared_ptr<Control> control;
        Vec2 centre;
        std::optional<TouchRefusal> refusal;
    };

    explicit Survey(const ScreenManager& screens) {
        for (const auto& [layer, layout] : screens.GetShownLayouts()) {
            if (layer == ScreenLayer::Popup || layer == ScreenLayer::Debug) blockers_.push_back(layout->GetRoot());
        }
        Visit(nullptr, {}, screens.GetRootWidget());
    }

    const std::vector<Entry>& GetEntries() const { return entries_; }

private:
    void Visit(const Widget* parent, const Appearance& outer, const WidgetPtr& widget) {
        const std::optional<Appearance> own = AppearanceIn(parent, outer, *widget);
        if (!own) return;

        // Covering happens before the blocker's own children are visited, so the controls inside a
        // popup stay within reach.
        if (std::ranges::find(blockers_, widget) != blockers_.end()) CoverEntries(nullptr);
        if (const auto* stencil = dynamic_cast<const TouchStencil*>(widget.get())) CoverEntries(stencil);
        if (const auto control = std::dynamic_pointer_cast<Control>(widget)) {
            Entry& entry = entries_.emplace_back(Entry{control, own->rect.Centre()});
            if (control->IsReadonly()) entry.refusal = TouchRefusal::Readonly;
            // Set last, so a control that is both read-only and disabled reports disabled.
            if (!own->enabled) entry.refusal = TouchRefusal::Disabled;
        }
        // Children come after their parent and later siblings after earlier ones, which is what
        // lets a stencil cover just what lies beneath it.
        for (const WidgetPtr& child : widget->GetChildren()) Visit(widget.get(), *own, child);
    }

    /// Covers the controls met so far, but for those under an opening of `stencil`.
    void CoverEntries(const TouchStencil* stencil) {
        for (Entry& entry : entries_) {
            // The first refusal stays: a disabled control under a popup still reports disabled,
            // and an opening in a later stencil does not uncover what an earlier one covered.
            if (!entry.refusal && !(stencil && stencil->IsOpenAt(entry.centre))) entry.refusal = TouchRefusal::Covered;
        }
    }

    std::vector<WidgetPtr> blockers_;
    std::vector<Entry> entries_;
};

}  // namespace

std::string_view ToString(TouchRefusal refusal) {
    switch (refusal) {
        case TouchRefusal::Hidden: return "hidden";
        case TouchRefusal::Disabled: return "disabled";
        case TouchRefusal::Readonly: return "read-only";
        case TouchRefusal::Covered: return "covered";
    }
    return {};
}

bool TouchInput::IsOnScreen(const Widget& widget) const {
    return AppearanceOf(widget, *ScreenManager::GetInstance().GetRootWidget()).has_value();
}

std::optional<TouchRefusal> TouchInput::GetRefusal(const Control& control) const {
    const Survey survey(ScreenManager::GetInstance());
    for (const Survey::Entry& entry : survey.GetEntries()) {
        if (entry.control.get() == &control) return entry.refusal;
    }
    // The survey leaves out whatever is not drawn, so a control without an entry is hidden.
    return TouchRefusal::Hidden;
}

std::vector<std::shared_ptr<Control>> TouchInput::GetTouchable() const {
    ScreenManager::GetInstance().ForceLayout();
    const Survey survey(ScreenManager::GetInstance());
    std::vector<std::shared_ptr<Control>> touchable;
    for (const Survey::Entry& entry : survey.GetEntries()) {
        if (!entry.refusal) touchable.push_back(entry.control);
    }
    return touchable;
}

std::optional<TouchRefusal> TouchInput::Press(const std::shared_ptr<Control>& control) {
    if (const auto refusal = LayOutAndGetRefusal(*control)) return refusal;
    // Pressing a held control again succeeds without a second press event or a second entry in
    // `held_`.
    if (std::exchange(control->held_, true)) return std::nullopt;
    // Recorded before the event, so a handler that releases the control finds it.
    held_.push_back(control);
    control->OnPressed();
    return std::nullopt;
}

std::optional<TouchRefusal> TouchInput::Slide(const std::shared_ptr<SliderBar>& slider, float value) {
    if (const auto refusal = LayOutAndGetRefusal(*slider)) return refusal;
    slider->SetValue(value, 0);
    slider->Dispatch(SliderMovedEvent{slider});
    return std::nullopt;
}

void TouchInput::Release(const std::shared_ptr<Control>& control) {
    const auto found = std::ranges::find(held_, control);
    if (found == held_.end()) return;
    // `control` may be the very element that is erased.
    const std::shared_ptr<Control> lifted = std::move(*found);
    // The control is let go before its event goes out, so a handler may press it again. This
    // happens even if the release is then refused.
    held_.erase(found);
    lifted->held_ = false;
    if (!LayOutAndGetRefusal(*lifted)) lifted->OnReleased();
}

void TouchInput::CancelAll() {
    // The list is emptied first and the loop runs over the old contents, which keeps the controls
    // alive until their flags are cleared.
    for (const auto& control : std::exchange(held_, {})) control->held_ = false;
}

std::optional<TouchRefusal> TouchInput::LayOutAndGetRefusal(const Control& control) const {
    // Without this pass the refusal would rest on positions from before the latest changes to the
    // tree.
    ScreenManager::GetInstance().ForceLayout();
    return GetRefusal(control);
}

}  // namespace quartermile
