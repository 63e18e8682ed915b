#include "host/engine/screen_layout.h"

#include <algorithm>

namespace quartermile {

ScreenLayout::ScreenLayout(WidgetPtr root) : root_(std::move(root)) {
    Assert(root_ != nullptr, "a layout needs a root widget");
    // It takes the place of any older layout around the same widget, whose events then go no further.
    if (root_->layout_) root_->layout_->SetEventParent(nullptr);
    root_->layout_ = this;
    FollowRoot();
}

ScreenLayout::~ScreenLayout() {
    // A newer layout may have been made around the same widget.
    if (root_->layout_ != this) return;
    root_->layout_ = nullptr;
    root_->SetEventParent(root_->parent_);
}

void ScreenLayout::Unload() {
    WillUnload();
    listeners_.Clear();
    tasks_.AbortAll();
}

void ScreenLayout::FollowRoot() {
    root_->SetEventParent(this);
    SetEventParent(root_->parent_);
}

void HostingLayout::AttachLayout(LayoutPtr child, Widget& container) {
    Assert(child != nullptr, "the layout to attach is missing");
    container.AddChild(child->GetRoot());
    std::erase(attached_, child);
    attached_.push_back(std::move(child));
}

void HostingLayout::DetachLayout(const ScreenLayout& child) {
    const auto found = std::ranges::find(attached_, &child, &LayoutPtr::get);
    if (found == attached_.end()) return;
    child.GetRoot()->RemoveFromParent();
    Host::Current().ReleaseAtFrameEnd(std::move(*found));
    attached_.erase(found);
}

}  // namespace quartermile
