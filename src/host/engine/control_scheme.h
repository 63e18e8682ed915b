#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/engine/events.h"
#include "host/engine/host.h"
#include "host/engine/widgets/controls.h"

namespace quartermile {

/// The controls that the race knows.
namespace ControlId {
inline constexpr std::string_view kShiftDown = "ShiftDown";
inline constexpr std::string_view kShiftUp = "ShiftUp";
inline constexpr std::string_view kAcceleration = "Acceleration";
inline constexpr std::string_view kNitro = "Nitro";
inline constexpr std::string_view kNitrobar = "Nitrobar";
}  // namespace ControlId

/// Says which widget of a race screen is which control. It does not keep the screen alive: switching a control whose
/// screen has gone, or one that was never bound, does nothing. Each call is logged, beginning "ControlScheme: ", as an
/// engine would receive it.
class TouchControlScheme {
public:
    virtual ~TouchControlScheme() = default;

    void InitButton(std::string_view widgetId, std::string_view controlId);
    /// These write the widget's own flags.
    void SetButtonEnabled(std::string_view controlId, bool enabled);
    void SetButtonVisibility(std::string_view controlId, bool visible);
    /// Enables and shows the button, or disables and hides it: the two calls above.
    void SetButtonAvailable(std::string_view controlId, bool available);

    void InitWidget(std::string_view widgetId, std::string_view name);
    void SetWidgetVisible(std::string_view name, bool visible);

    /// Whether a finger rests on the control, from a press that was not cancelled.
    bool IsHeld(std::string_view controlId) const;
    /// The widget bound to the control; null when none is, or it has gone.
    WidgetPtr FindBound(std::string_view name) const;

protected:
    /// The scheme is being bound to a race screen.
    virtual void OnInit() = 0;

private:
    friend class ControlSchemeManager;

    struct Binding {
        std::weak_ptr<Widget> widget;
        bool pressAccepted = false;
    };

    void Unbind();
    void Bind(std::string_view widgetId, std::string_view name);
    void Show(std::string_view name, bool visible) const;
    void OnPressed(const std::string& controlId);

    std::weak_ptr<Widget> root_;
    std::map<std::string, Binding, std::less<>> bindings_;
    ListenerGroup buttons_;
};

using ControlSchemePtr = std::shared_ptr<TouchControlScheme>;

/// Holds the one scheme whose buttons act on the race.
class ControlSchemeManager final : public Service<ControlSchemeManager>, public EventTarget {
public:
    /// Asks the game, by a `ChangeTheUIInputSchemeEvent`, to install the scheme of that name.
    void ChangeUIControlsScheme(std::string schemeName);
    /// The scheme that is replaced lets go of its screen.
    void SetUIControlsScheme(ControlSchemePtr scheme);
    /// Binds the installed scheme, if there is one, to a race screen.
    void InitUIControlsScheme(const WidgetPtr& root);
    const ControlSchemePtr& GetUIControlsScheme() const { return scheme_; }

private:
    ControlSchemePtr scheme_;
};

/// On `Game`.
struct ChangeTheUIInputSchemeEvent {
    std::string schemeName;
};

/// On `Game`, when a control is pressed and before it acts.
struct ControlPulsedEvent {
    struct ButtonInfo {
        std::string id;
        /// A handler clears this to cancel the press.
        bool wasPulsed = true;
    };

    ButtonInfo buttonInfo;
};

/// On the `ControlSchemeManager`, for a press that nobody cancelled: the race acts on it.
struct ControlAcceptedEvent {
    std::string_view id;
};

}  // namespace quartermile
