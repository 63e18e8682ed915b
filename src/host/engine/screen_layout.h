#pragma once

#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "host/engine/assertion.h"
#include "host/engine/events.h"
#include "host/engine/tasks.h"
#include "host/engine/widgets/widget.h"

namespace quartermile {

/// The controller of a widget tree. The events of its widgets bubble up to it, and go on to its root's parent.
/// A newer layout made around the same root takes the root's events from it, and its own then go no further.
/// Its life: construction, `layout_name` stamped, `DidLoad`, shown, `Unload`, destruction at the end of that frame.
class ScreenLayout : public EventTarget, public EventReceiver, public std::enable_shared_from_this<ScreenLayout> {
public:
    explicit ScreenLayout(WidgetPtr root);
    ~ScreenLayout() override;

    const WidgetPtr& GetRoot() const { return root_; }

    virtual void DidLoad() {}
    virtual void DidUpdate() {}
    /// Runs `WillUnload`, then removes whatever is left in `listeners_` and aborts whatever is left in `tasks_`.
    void Unload();

    /// The name it was registered under; empty for a layout made directly around a widget.
    std::string layout_name;

protected:
    virtual void WillUnload() {}

    const WidgetPtr root_;
    TaskGroup tasks_;

private:
    friend class Widget;

    /// Takes the events of the root and passes them to the root's parent.
    void FollowRoot();
};

using LayoutPtr = std::shared_ptr<ScreenLayout>;

/// The controller of a registration that names none.
using PlainLayout = ScreenLayout;

/// A layout that can show other layouts inside its own tree. It runs neither their `DidLoad` nor their `Unload`.
class HostingLayout : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    /// Appends the child's root to `container` and keeps the child alive until it is detached.
    void AttachLayout(LayoutPtr child, Widget& container);
    /// Does nothing for a layout that is not attached here.
    void DetachLayout(const ScreenLayout& child);
    const std::vector<LayoutPtr>& GetAttachedLayouts() const { return attached_; }

private:
    std::vector<LayoutPtr> attached_;
};

/// The checked downcast.
template <class T>
std::shared_ptr<T> LayoutCast(const LayoutPtr& layout, std::source_location where = std::source_location::current()) {
    std::shared_ptr<T> cast = std::dynamic_pointer_cast<T>(layout);
    Assert(cast != nullptr, "the layout is missing or of another class", where);
    return cast;
}

/// Dispatched on `Game` by the state machine, after the `DidLoad` and after the `WillUnload` of a screen or popup.
struct ScreenAttachedEvent {
    LayoutPtr layout;
};
struct ScreenDetachedEvent {
    LayoutPtr layout;
};

}  // namespace quartermile
