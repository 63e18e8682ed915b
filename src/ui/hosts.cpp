/*
 * Registers the root, the two hosts and the debug overlay with the UI, each under a name, with an
 * asset path and the list of widgets it needs. The needs functions feed the load functions, which
 * do nothing but register. Root and debug overlay ask for a static lifetime, while the menu and
 * popup hosts take the default.
 */
#include "ui/hosts.h"

#include "host/engine/widgets.h"
#include "ui/base.h"

namespace quartermile {
namespace {

// Adds nothing to `HostingLayout`, but gives the menu host a type of its own to be registered
// with, distinct from that of the popup host.
class MenuHostLayout final : public HostingLayout {
public:
    using HostingLayout::HostingLayout;
};

class PopUpHostLayout final : public HostingLayout {
public:
    using HostingLayout::HostingLayout;
};

/// Its buttons belong to the host's debug manager.
class DebugOverlayLayout final : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;
};

WidgetNeeds RootNeeds() {
    return {Need(">debug_layer"),  Need(">overlay_layer"), Need(">popup_layer"),
            Need(">screen_layer"), Need(">top_bar_layer"), Need(">top_most_layer")};
}

}  // namespace

// Uses `HostingLayout` itself, since the root needs no behaviour or type of its own.
void LoadRoot() { UI::RegisterLayout<HostingLayout>("Root", "tech/root_host", RootNeeds(), LayoutLifetime::Static); }

namespace {

WidgetNeeds MenuHostNeeds() { return {Need(">hosted_layouts")}; }

}  // namespace

void LoadMenuHost() { UI::RegisterLayout<MenuHostLayout>("MenuHost", "tech/menu_host", MenuHostNeeds()); }

namespace {

WidgetNeeds PopUpHostNeeds() { return {Need(">hosted_layouts")}; }

}  // namespace

void LoadPopUpHost() { UI::RegisterLayout<PopUpHostLayout>("PopUpHost", "tech/popup_host", PopUpHostNeeds()); }

namespace {

// Typed entries name the widget class expected under an id, while the untyped ones ask only for
// the id. A renamed or retyped widget in the overlay's asset has to be changed here too.
WidgetNeeds DebugOverlayNeeds() {
    return {Need<ButtonBox>("add_1000000_sc"),
            Need<ButtonBox>("add_10_levels"),
            Need("close_debug_btn"),
            Need("debug_commands"),
            Need<ToggleSwitch>("free_upgrades_switch"),
            Need<ButtonBox>("get_elite_box"),
            Need<TextLabel>("load_readout"),
            Need<ToggleSwitch>("no_cards_switch"),
            Need<ToggleSwitch>("no_fuel_switch"),
            Need<ButtonBox>("race_ace_lvl"),
            Need<ButtonBox>("upgrade_current_bike"),
            Need<ButtonBox>("win_race")};
}

}  // namespace

void LoadDebugOverlay() {
    UI::RegisterLayout<DebugOverlayLayout>("DebugOverlay", "debug/default", DebugOverlayNeeds(),
                                           LayoutLifetime::Static);
}

}  // namespace quartermile
