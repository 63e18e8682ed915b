#pragma once

#include <memory>
#include <vector>

#include "host/engine/host.h"
#include "host/engine/screen_layout.h"

namespace quartermile {

/// From bottom to top. A layout on `Popup` or `Debug` keeps every touch from what is beneath it.
enum class ScreenLayer { Screen, TopBar, Overlay, Popup, TopMost, Debug };

/// Joins every shown layout into one widget tree under the layout "Root", so that tree order is drawing order.
/// It raises no event and runs no `DidLoad` or `Unload` of what it shows.
class ScreenManager final : public Service<ScreenManager> {
public:
    struct Shown {
        ScreenLayer layer;
        LayoutPtr layout;
    };

    /// Builds and loads the hosts "Root", "MenuHost" and "PopUpHost", which must be registered by then.
    void Start();
    /// Hides everything and unloads the hosts.
    void Stop();

    /// Puts `layout` on top of its layer and keeps it alive. Showing a shown layout does nothing.
    void Show(LayoutPtr layout, ScreenLayer layer);
    /// Lets go of `layout` at the end of the frame. Hiding a layout that is not shown does nothing.
    void Hide(const ScreenLayout& layout);

    /// Above the current screen and the top bar.
    void EnableOverlayLayout(LayoutPtr layout) { Show(std::move(layout), ScreenLayer::Overlay); }
    void DisableOverlayLayout(const ScreenLayout& layout) { Hide(layout); }
    /// Above the popups as well.
    void EnableTopMostLayout(LayoutPtr layout) { Show(std::move(layout), ScreenLayer::TopMost); }
    void DisableTopMostLayout(const ScreenLayout& layout) { Hide(layout); }

    /// Gives every shown widget its rectangle now.
    void ForceLayout();

    /// From bottom to top.
    const std::vector<Shown>& GetShownLayouts() const { return shown_; }
    const WidgetPtr& GetRootWidget() const;

private:
    HostingLayout& HostOf(ScreenLayer layer) const;

    std::shared_ptr<HostingLayout> root_;
    std::shared_ptr<HostingLayout> menuHost_;
    std::shared_ptr<HostingLayout> popupHost_;
    std::vector<Shown> shown_;
};

}  // namespace quartermile
