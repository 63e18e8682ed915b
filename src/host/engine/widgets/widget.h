#pragma once

#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "host/engine/census.h"
#include "host/engine/events.h"
#include "host/engine/vectors.h"

namespace quartermile {

class ScreenLayout;
class Widget;
using WidgetPtr = std::shared_ptr<Widget>;

inline constexpr Vec2 kScreenSize{1280, 720};
/// This engine measures no text and no picture: whatever has no size of its own gets this one.
inline constexpr Vec2 kLeafSize{120, 40};

/// Where a widget built from a layout file stands in it.
struct WidgetOrigin {
    std::string file;
    int line = 0;
};

/// Where `AddChild` puts a widget, relative to the child at the given index.
enum class InsertMode { Insert, After, Replace };

struct Rect {
    Vec2 position;
    Vec2 size;

    Vec2 Centre() const { return position + size * 0.5f; }
    bool Contains(Vec2 point) const;
};

/// A node of a widget tree; by itself a box that stacks its visible children top to bottom.
/// Widgets are always held by `std::shared_ptr`, and leaving a tree destroys none that is still held.
/// A widget is its own event context: its events go on to its ancestors and to the layout that owns them.
class Widget : public EventTarget, public std::enable_shared_from_this<Widget> {
public:
    explicit Widget(std::string id = {});
    ~Widget() override;

    const std::string& GetId() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }

    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    ColorArgb GetColor() const { return color_; }
    void SetColor(ColorArgb color) { color_ = color; }
    void SetAlpha(float alpha) { color_.alpha = alpha; }

    /// A number for the owner's use, such as an index into its list.
    int GetUserData() const { return userData_; }
    void SetUserData(int userData) { userData_ = userData; }

    /// A deep copy that has no parent and no listeners. It comes from where this comes from.
    WidgetPtr Clone() const;

    /// Null for a widget that code built.
    const WidgetOrigin* GetOrigin() const { return origin_.get(); }
    void SetOrigin(std::shared_ptr<const WidgetOrigin> origin) { origin_ = std::move(origin); }
    /// The ids from the root of its layout down to it, joined by "/".
    std::string GetPathInLayout() const;
    /// The name of the nearest registered layout that it is in; empty when there is none.
    std::string GetLayoutName() const;

    // The tree

    WidgetPtr GetParent() const;
    const std::vector<WidgetPtr>& GetChildren() const { return children_; }
    int GetChildCount() const { return static_cast<int>(children_.size()); }
    const WidgetPtr& GetChild(int index) const;
    std::optional<int> IndexOf(const Widget& child) const;
    bool IsInside(const Widget& ancestor) const;

    /// Both take `child` from the parent it had. The index is clamped.
    void AddChild(WidgetPtr child);
    void AddChild(WidgetPtr child, int index, InsertMode mode);
    /// Does nothing for a widget that is not a child.
    void RemoveChild(const Widget& child);
    void RemoveAllChildren();
    void RemoveFromParent();

    // Look-up. `Find` and `Require` search the descendants and take the first with the id in tree order; the `Child`
    // forms search the direct children. `Find` answers null for a missing widget, where `Require` stops the game; a
    // widget that is not a `T` stops it in both. A widget from a layout file says so in the content's words.

    template <class T = Widget>
    std::shared_ptr<T> Find(std::string_view id, std::source_location where = std::source_location::current()) const {
        return Found<T>(FindDescendant(id), {.from = this, .id = id}, where);
    }

    template <class T = Widget>
    std::shared_ptr<T> Require(std::string_view id,
                               std::source_location where = std::source_location::current()) const {
        return Found<T>(Required(FindDescendant(id), id, false, typeid(T), where),
                        {.from = this, .id = id, .isRequired = true}, where);
    }

    template <class T = Widget>
    std::shared_ptr<T> FindChild(std::string_view id,
                                 std::source_location where = std::source_location::current()) const {
        return Found<T>(FindDirectChild(id), {.from = this, .id = id, .isChild = true}, where);
    }

    template <class T = Widget>
    std::shared_ptr<T> RequireChild(std::string_view id,
                                    std::source_location where = std::source_location::current()) const {
        return Found<T>(Required(FindDirectChild(id), id, true, typeid(T), where),
                        {.from = this, .id = id, .isChild = true, .isRequired = true}, where);
    }

    /// The checked downcast; null stays null.
    template <class T>
    static std::shared_ptr<T> Cast(const WidgetPtr& widget,
                                   std::source_location where = std::source_location::current()) {
        return Found<T>(widget, {}, where);
    }

    // Geometry

    /// This widget's share of the room that its parent has to spare; 0 keeps its own size.
    float GetStretchFactor() const { return stretchFactor_; }
    void SetStretchFactor(float factor) { stretchFactor_ = factor; }
    /// The least size it asks for; its children may need more.
    Vec2 GetMinimumSize() const { return minimumSize_; }
    void SetMinimumSize(Vec2 size) { minimumSize_ = size; }

    /// Lays out the whole tree that this widget is in. The three answers below are those of the last such pass,
    /// except that the absolute position follows scrolling at once.
    void Layout();
    Vec2 GetSize() const { return size_; }
    Vec2 GetAbsolutePosition() const;
    Rect GetRect() const { return {GetAbsolutePosition(), size_}; }
    /// From the parent's corner; it follows scrolling at once too.
    Vec2 GetPositionInParent() const;

protected:
    /// Copies the widget's own state: not its place in a tree, its children or its listeners.
    Widget(const Widget& other);

    virtual WidgetPtr CloneAlone() const;

private:
    friend class BoxLayout;
    friend class ScreenLayout;

    /// The room that the children need, each having been measured before.
    virtual Vec2 MeasureContent() const;
    /// The size along an axis on which neither the children nor the minimum size ask for any.
    virtual Vec2 GetDefaultSize() const { return {}; }
    /// Gives its rectangle to every child that takes room.
    virtual void ArrangeChildren();
    /// A sheet lies over its whole parent and takes no room in it.
    virtual bool IsSheet() const { return false; }
    /// How far the children are scrolled out of their places.
    virtual Vec2 GetContentShift() const { return {}; }

    void InsertChild(WidgetPtr child, int index);
    void Orphan();
    /// Takes `parent` as its parent, and tells its events and those of its layout where they go now.
    void SetParent(Widget* parent);
    WidgetPtr FindDescendant(std::string_view id) const;
    WidgetPtr FindDirectChild(std::string_view id) const;
    /// `found` when there is one; else stops the game, naming `id` as a direct child or as a descendant.
    WidgetPtr Required(WidgetPtr found, std::string_view id, bool isChild, const std::type_info& kind,
                       std::source_location where) const;
    /// How a widget was found, without what it was found as.
    struct Search {
        const Widget* from = nullptr;
        std::string_view id;
        bool isChild = false;
        bool isRequired = false;
    };

    template <class T>
    static std::shared_ptr<T> Found(const WidgetPtr& widget, const Search& search, std::source_location where) {
        std::shared_ptr<T> cast = std::dynamic_pointer_cast<T>(widget);
        if (widget && widget->origin_) widget->ReportLookUp(typeid(T), search);
        if (widget && !cast) widget->FailCast(typeid(T), where);
        return cast;
    }

    void ReportLookUp(const std::type_info& kind, const Search& search) const;
    [[noreturn]] void FailCast(const std::type_info& wanted, std::source_location where) const;

    std::string id_;
    bool visible_ = true;
    bool enabled_ = true;
    ColorArgb color_;
    int userData_ = 0;
    float stretchFactor_ = 0;
    Vec2 minimumSize_;
    std::optional<Vec2> pinnedPosition_;
    Vec2 wantedSize_;
    Vec2 position_;
    Vec2 size_;
    Widget* parent_ = nullptr;
    ScreenLayout* layout_ = nullptr;
    std::vector<WidgetPtr> children_;
    std::shared_ptr<const WidgetOrigin> origin_;
    Census::Entry censusEntry_{Census::Kind::Widget};
};

/// Gives a kind of widget its part in cloning.
template <class Kind, class Base = Widget>
class WidgetKind : public Base {
public:
    using Base::Base;

protected:
    WidgetPtr CloneAlone() const override { return std::make_shared<Kind>(static_cast<const Kind&>(*this)); }
};

}  // namespace quartermile
