#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "host/engine/screen_layout.h"
#include "host/engine/widgets/stencils.h"

namespace quartermile {

/// The controller of an overlay that tells the log when it comes and goes.
class TutorialLayout : public HostingLayout {
public:
    using HostingLayout::HostingLayout;

    void DidLoad() final;

private:
    /// Chooses among the messages of the resource, which several tutorials may share.
    virtual void PrepareMessages() {}
    void WillUnload() final;
};

/// A point's overlay. The host runs neither its `DidLoad` nor its `WillUnload`, so this does.
class TutorialOverlay {
public:
    /// Builds and loads the layout of that name, in place of any that is held.
    void Load(std::string_view layoutName);
    /// Above the screen and the top bar.
    void Show() const;
    /// Inside the screen, with which it then leaves.
    void AttachTo(const LayoutPtr& screen) const;
    /// Unloads and forgets the layout, if one is held. One that is shown is hidden; one that is attached stays.
    void Remove();

    explicit operator bool() const { return layout_ != nullptr; }
    const LayoutPtr& GetLayout() const { return layout_; }
    /// The root widget.
    Widget* operator->() const;

private:
    LayoutPtr layout_;
};

/// Lays a stencil over `screenRoot` through which only the rectangle of `opening`, a shown widget, takes touches.
std::shared_ptr<TouchStencil> CoverAllBut(Widget& screenRoot, const Widget& opening);

/// Takes the stencil, if there is one, out of its tree and forgets it.
template <class Kind>
void DropStencil(std::shared_ptr<Kind>& stencil) {
    if (stencil) std::exchange(stencil, nullptr)->RemoveFromParent();
}

}  // namespace quartermile
