/*
 * Shown layouts are kept twice: in `shown_`, sorted by layer, and in the hosting layout that owns
 * the place in the widget tree. Show and Hide change both together. Screens and popups go into
 * hosts of their own, which hang in the matching layers of the root, while other layers take
 * layouts directly. Start must come before Show and GetRootWidget.
 */
#include "host/engine/screen_manager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "host/engine/layout_registry.h"

namespace quartermile {
namespace {

/// The containers in the tree of "Root", in the order of `ScreenLayer`.
constexpr std::array<std::string_view, 6> kLayerIds{"screen_layer", "top_bar_layer",  "overlay_layer",
                                                    "popup_layer",  "top_most_layer", "debug_layer"};
/// The container in the trees of "MenuHost" and "PopUpHost".
constexpr std::string_view kHostedId = "hosted_layouts";

WidgetPtr LayerOf(const HostingLayout& root, ScreenLayer layer) {
    return root.GetRoot()->RequireChild(kLayerIds.at(static_cast<std::size_t>(layer)));
}

std::shared_ptr<HostingLayout> CreateHost(std::string_view name) {
    return LayoutCast<HostingLayout>(LayoutRegistry::GetInstance().CreateLayout(name));
}

}  // namespace

void ScreenManager::Start() {
    Assert(root_ == nullptr, "the screens are started already");
    root_ = CreateHost("Root");
    menuHost_ = CreateHost("MenuHost");
    popupHost_ = CreateHost("PopUpHost");
    root_->AttachLayout(menuHost_, *LayerOf(*root_, ScreenLayer::Screen));
    root_->AttachLayout(popupHost_, *LayerOf(*root_, ScreenLayer::Popup));
    root_->DidLoad();
    menuHost_->DidLoad();
    popupHost_->DidLoad();
}

void ScreenManager::Stop() {
    // Makes a second Stop, or one without a Start, do nothing.
    if (!root_) return;
    while (!shown_.empty()) Hide(*shown_.back().layout);
    for (const auto& host : {popupHost_, menuHost_}) {
        host->Unload();
        root_->DetachLayout(*host);
    }
    root_->Unload();
    popupHost_.reset();
    menuHost_.reset();
    Host::Current().ReleaseAtFrameEnd(std::move(root_));
}

void ScreenManager::Show(LayoutPtr layout, ScreenLayer layer) {
    Assert(root_ != nullptr, "the screens are not started");
    // Attaching again would append the root to its container anew and change the drawing order.
    if (std::ranges::find(shown_, layout, &Shown::layout) != shown_.end()) return;

    HostingLayout& host = HostOf(layer);
    const WidgetPtr container = &host == root_.get() ? LayerOf(host, layer) : host.GetRoot()->RequireChild(kHostedId);
    host.AttachLayout(layout, *container);
    // The upper bound places a layout after those of its own layer: with Screen and Popup shown,
    // an Overlay goes between them and a second Popup goes last. The pointer is moved here because
    // the host has already taken its copy.
    shown_.insert(std::ranges::upper_bound(shown_, layer, {}, &Shown::layer), {layer, std::move(layout)});
}

void ScreenManager::Hide(const ScreenLayout& layout) {
    const auto found = std::ranges::find(shown_, &layout, [](const Shown& shown) { return shown.layout.get(); });
    if (found == shown_.end()) return;
    // Detaching comes first: it hands the host's pointer to the release at frame end, so `layout`
    // outlives the erase below.
    HostOf(found->layer).DetachLayout(layout);
    shown_.erase(found);
}

void ScreenManager::ForceLayout() {
    if (root_) root_->GetRoot()->Layout();
}

const WidgetPtr& ScreenManager::GetRootWidget() const {
    Assert(root_ != nullptr, "the screens are not started");
    return root_->GetRoot();
}

HostingLayout& ScreenManager::HostOf(ScreenLayer layer) const {
    if (layer == ScreenLayer::Screen) return *menuHost_;
    return layer == ScreenLayer::Popup ? *popupHost_ : *root_;
}

}  // namespace quartermile
