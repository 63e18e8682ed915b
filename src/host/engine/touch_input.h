#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/engine/host.h"
#include "host/engine/widgets/controls.h"

namespace quartermile {

enum class TouchRefusal { Hidden, Disabled, Readonly, Covered };

/// "hidden", "disabled", "read-only" or "covered".
std::string_view ToString(TouchRefusal refusal);

/// The fingers on the screen. They do only what a real finger could.
class TouchInput final : public Service<TouchInput> {
public:
    /// Whether `widget` is drawn: in the shown tree, visible like all its ancestors, not a button's unused state, and
    /// not outside the window of a scroll box that a finger cannot scroll. Goes by the last layout pass.
    bool IsOnScreen(const Widget& widget) const;
    /// Why a finger cannot act on `control`: it is not on screen; it or an ancestor is disabled; it is read-only; or
    /// a popup, or a touch stencil that is closed at its centre, lies above it. Goes by the last layout pass.
    std::optional<TouchRefusal> GetRefusal(const Control& control) const;
    /// Lays the screens out and lists, in tree order, every control that would not be refused.
    std::vector<std::shared_ptr<Control>> GetTouchable() const;

    /// These lay the screens out, and act unless they answer with a refusal.
    std::optional<TouchRefusal> Press(const std::shared_ptr<Control>& control);
    std::optional<TouchRefusal> Slide(const std::shared_ptr<SliderBar>& slider, float value);
    /// Lifts the finger from a held control. One that has become untouchable meanwhile sends no release event.
    void Release(const std::shared_ptr<Control>& control);
    /// Lifts every finger without a release event.
    void CancelAll();

    const std::vector<std::shared_ptr<Control>>& GetHeld() const { return held_; }

private:
    std::optional<TouchRefusal> LayOutAndGetRefusal(const Control& control) const;

    std::vector<std::shared_ptr<Control>> held_;
};

}  // namespace quartermile
