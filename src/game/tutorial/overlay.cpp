/*
 * Manages the life of a tutorial overlay: it is created by name, shown above the screen or
 * attached inside it, and unloaded on removal. `Load` has to come before the other uses, since
 * they work on the layout it stores.
 */
#include "game/tutorial/overlay.h"

#include <utility>

#include "host/engine/layout_registry.h"
#include "host/engine/log.h"
#include "host/engine/screen_manager.h"

namespace quartermile {

void TutorialLayout::DidLoad() {
    PrepareMessages();
    WriteLog("%s has been succesfully loaded!", layout_name);
}

void TutorialLayout::WillUnload() { WriteLog("%s will be unloaded!", layout_name); }

void TutorialOverlay::Load(std::string_view layoutName) {
    Remove();
    layout_ = LayoutRegistry::GetInstance().CreateLayout(layoutName);
    layout_->DidLoad();
}

void TutorialOverlay::Show() const { ScreenManager::GetInstance().EnableOverlayLayout(layout_); }

void TutorialOverlay::AttachTo(const LayoutPtr& screen) const {
    LayoutCast<HostingLayout>(screen)->AttachLayout(layout_, *screen->GetRoot());
}

void TutorialOverlay::Remove() {
    // The member is emptied first, so a second call does nothing, while the local pointer keeps
    // the layout alive until it is unloaded.
    const LayoutPtr layout = std::exchange(layout_, nullptr);
    if (!layout) return;
    ScreenManager::GetInstance().DisableOverlayLayout(*layout);
    layout->Unload();
}

Widget* TutorialOverlay::operator->() const {
    Assert(layout_ != nullptr, "the overlay is not loaded");
    return layout_->GetRoot().get();
}

std::shared_ptr<TouchStencil> CoverAllBut(Widget& screenRoot, const Widget& opening) {
    auto stencil = std::make_shared<TouchStencil>();
    screenRoot.AddChild(stencil);
    // The new child and the opening need their final places before the rectangle is taken from the
    // opening.
    ScreenManager::GetInstance().ForceLayout();
    stencil->AddWidgetRect(opening);
    return stencil;
}

}  // namespace quartermile
