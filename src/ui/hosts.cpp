#include "ui/hosts.h"

#include "ui/base.h"

namespace quartermile {
namespace {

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

}  // namespace

void LoadRoot() { UI::RegisterLayout<HostingLayout>("Root", "tech/root_host", {}, LayoutLifetime::Static); }

void LoadMenuHost() { UI::RegisterLayout<MenuHostLayout>("MenuHost", "tech/menu_host"); }

void LoadPopUpHost() { UI::RegisterLayout<PopUpHostLayout>("PopUpHost", "tech/popup_host"); }

void LoadDebugOverlay() {
    UI::RegisterLayout<DebugOverlayLayout>("DebugOverlay", "debug/default", {}, LayoutLifetime::Static);
}

}  // namespace quartermile
