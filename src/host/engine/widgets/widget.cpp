/*
 * Keeps the widget tree whole and answers look-ups, paths and positions in it. A parent owns its
 * children through shared pointers, while a child points back with a raw one, so the two sides
 * must change together: additions go through InsertChild, and a child that leaves goes through
 * Orphan. SetParent also redirects events. Failed look-ups and casts are worded by origin: content
 * errors for widgets from a layout file, assertions for those built in code.
 */
#include "host/engine/widgets/widget.h"

#include <algorithm>
#include <utility>

#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/host.h"
#include "host/engine/layout_registry.h"
#include "host/engine/screen_layout.h"
#include "host/engine/type_name.h"
#include "host/engine/widget_needs.h"
#include "host/engine/widgets/box_layout.h"

namespace quartermile {

bool Rect::Contains(Vec2 point) const {
    const Vec2 offset = point - position;
    // The far edges are outside, so adjoining rectangles do not both claim a point: from 10 with
    // width 20, 10 is inside and 30 is not.
    return offset.x >= 0 && offset.x < size.x && offset.y >= 0 && offset.y < size.y;
}

Widget::Widget(std::string id) : id_(std::move(id)) {}

// The parent, layout, pin and measured geometry are left at their defaults, so a copy needs a
// layout pass before its size means anything.
Widget::Widget(const Widget& other)
    : EventTarget(),
      std::enable_shared_from_this<Widget>(other),
      id_(other.id_),
      visible_(other.visible_),
      enabled_(other.enabled_),
      color_(other.color_),
      userData_(other.userData_),
      stretchFactor_(other.stretchFactor_),
      minimumSize_(other.minimumSize_),
      origin_(other.origin_) {}

Widget::~Widget() {
    // A child that is held elsewhere outlives this widget, and its raw parent pointer would
    // dangle.
    for (const WidgetPtr& child : children_) child->Orphan();
}

WidgetPtr Widget::CloneAlone() const { return WidgetPtr(new Widget(*this)); }

WidgetPtr Widget::Clone() const {
    WidgetPtr clone = CloneAlone();
    clone->children_.reserve(children_.size());
    for (const WidgetPtr& child : children_) {
        Widget& copy = *clone->children_.emplace_back(child->Clone());
        copy.SetParent(clone.get());
        // The copy constructor leaves pins out, as they belong to a place in a parent. Only the
        // copied children get theirs back, not the clone's root.
        copy.pinnedPosition_ = child->pinnedPosition_;
    }
    return clone;
}

WidgetPtr Widget::GetParent() const { return parent_ ? parent_->weak_from_this().lock() : nullptr; }

const WidgetPtr& Widget::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) AssertionFailed(Format("\"%s\" has no child %d", id_, index));
    return children_[static_cast<std::size_t>(index)];
}

std::optional<int> Widget::IndexOf(const Widget& child) const {
    // The parent check comes first, so the search below is made only for a child that is in the
    // list.
    if (child.parent_ != this) return std::nullopt;
    return static_cast<int>(std::ranges::find(children_, &child, &WidgetPtr::get) - children_.begin());
}

bool Widget::IsInside(const Widget& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsInside(ancestor));
}

void Widget::AddChild(WidgetPtr child) { InsertChild(std::move(child), GetChildCount()); }

void Widget::AddChild(WidgetPtr child, int index, InsertMode mode) {
    if (mode != InsertMode::Replace || children_.empty()) {
        // The index is limited before 1 is added, so a huge one cannot overflow. With 3 children,
        // After 1 gives 2, and After 9 gives 4, which InsertChild clamps.
        InsertChild(std::move(child), std::min(index, GetChildCount()) + (mode == InsertMode::After ? 1 : 0));
        return;
    }
    const WidgetPtr replaced = GetChild(std::clamp(index, 0, GetChildCount() - 1));
    if (replaced == child) return;
    // Taken out before the index is looked up, as it may be a sibling. Replacing c in a, b, c with
    // a: a leaves, c is now at 1, a goes in there, c is removed, and b, a remain.
    if (child) child->RemoveFromParent();
    InsertChild(std::move(child), IndexOf(*replaced).value());
    RemoveChild(*replaced);
}

void Widget::InsertChild(WidgetPtr child, int index) {
    if (!child) AssertionFailed(Format("the widget to add to \"%s\" is missing", id_));
    // Refuses the widget itself and its ancestors, as a cycle would make the walks up and down the
    // tree endless.
    if (child.get() == this || IsInside(*child)) AssertionFailed(Format("\"%s\" cannot contain itself", child->id_));
    child->RemoveFromParent();
    child->SetParent(this);
    // Clamped only after the removal above, which may have shortened this very list: moving a
    // child to the end of its own 3 siblings' list passes 3, but 2 is then the end.
    children_.insert(children_.begin() + std::clamp(index, 0, GetChildCount()), std::move(child));
}

void Widget::RemoveChild(const Widget& child) {
    const std::optional<int> index = IndexOf(child);
    if (!index) return;
    // Held until the tree is whole again, as its listeners' closures die with it.
    const WidgetPtr removed = GetChild(*index);
    children_.erase(children_.begin() + *index);
    removed->Orphan();
}

void Widget::RemoveAllChildren() {
    // The list is emptied first, and the loop keeps the old one alive until every child has been
    // orphaned.
    for (const WidgetPtr& child : std::exchange(children_, {})) child->Orphan();
}

void Widget::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(*this);
}

void Widget::Orphan() {
    SetParent(nullptr);
    pinnedPosition_.reset();
}

WidgetPtr Widget::FindDescendant(std::string_view id) const {
    for (const WidgetPtr& child : children_) {
        // A child is tested before its own descendants, and those before its next sibling, which
        // gives tree order.
        if (child->id_ == id) return child;
        if (WidgetPtr found = child->FindDescendant(id)) return found;
    }
    return nullptr;
}

WidgetPtr Widget::FindDirectChild(std::string_view id) const {
    const auto found = std::ranges::find(children_, id, &Widget::id_);
    return found == children_.end() ? nullptr : *found;
}

std::string Widget::GetPathInLayout() const {
    std::vector<const Widget*> line;
    // Stops below the layout's root, whose own id is left out, and skips empty ids: "row" in an
    // unnamed box in "list" gives "list/row".
    for (const Widget* widget = this; widget->parent_ && !widget->layout_; widget = widget->parent_) {
        if (!widget->id_.empty()) line.push_back(widget);
    }
    std::string path;
    for (auto widget = line.rbegin(); widget != line.rend(); ++widget) {
        if (!path.empty()) path += '/';
        path += (*widget)->id_;
    }
    return path;
}

std::string Widget::GetLayoutName() const {
    const Widget* top = this;
    for (const Widget* widget = this; widget; widget = widget->parent_) {
        // A layout without a name does not end the climb. If none has one, `top` ends as the root
        // of the tree, and the registry is asked what it is building there.
        if (widget->layout_ && !widget->layout_->layout_name.empty()) return widget->layout_->layout_name;
        top = widget;
    }
    const LayoutRegistry* registry = Host::IsRunning() ? Host::Current().Find<LayoutRegistry>() : nullptr;
    return registry ? std::string(registry->GetNameBeingBuilt(*top)) : std::string();
}

WidgetPtr Widget::Required(WidgetPtr found, std::string_view id, bool isChild, const std::type_info& kind,
                           std::source_location where) const {
    if (found) return found;
    if (origin_) {
        std::string path = GetPathInLayout();
        if (!path.empty()) path += '/';
        // Marks a direct-child look-up: a missing "row" under "list" is reported as "list/>row",
        // or as "list/row" when any descendant would do.
        if (isChild) path += '>';
        path += id;
        ContentFailed(MissingWidget(*this, GetLayoutName(), path, id, kind));
    }
    AssertionFailed(Format("there is no widget \"%s\" in \"%s\"", id, id_), where);
}

void Widget::ReportLookUp(const std::type_info& kind, const Search& search) const {
    // Found calls this before it rejects a wrong kind, so the hook hears of look-ups that then
    // fail their cast.
    if (!Host::IsRunning() || !Host::Current().onWidgetLookUp) return;
    Host::Current().onWidgetLookUp({.found = *this,
                                    .kind = kind,
                                    .from = search.from,
                                    .id = search.id,
                                    .isChild = search.isChild,
                                    .isRequired = search.isRequired});
}

void Widget::FailCast(const std::type_info& wanted, std::source_location where) const {
    if (origin_) ContentFailed(WidgetOfOtherKind(*this, GetLayoutName(), GetPathInLayout(), wanted));
    AssertionFailed(Format("the widget \"%s\" is a %s, not a %s", id_, TypeName(typeid(*this)), TypeName(wanted)),
                    where);
}

void Widget::SetParent(Widget* parent) {
    parent_ = parent;
    // The root of a layout does not set its event parent here but has the layout follow the move;
    // other widgets pass events straight to their parent.
    if (layout_) {
        layout_->FollowRoot();
    } else {
        SetEventParent(parent_);
    }
}

void Widget::Layout() {
    // Starts from the root, because a changed size here can alter the room of ancestors and
    // siblings.
    Widget* root = this;
    while (root->parent_) root = root->parent_;
    BoxLayout::Run(*root);
}

// The scroll shift is subtracted on reading and not stored in `position_`, so scrolling needs no
// new layout. A child placed at y 300 in a box scrolled by 120 answers 180.
Vec2 Widget::GetPositionInParent() const { return parent_ ? position_ - parent_->GetContentShift() : position_; }

Vec2 Widget::GetAbsolutePosition() const {
    return (parent_ ? parent_->GetAbsolutePosition() : Vec2{}) + GetPositionInParent();
}

// Without children this is zero, which lets BoxLayout fall back to the minimum or default size.
Vec2 Widget::MeasureContent() const { return BoxLayout::MeasureLine(*this, kVertical); }

void Widget::ArrangeChildren() { BoxLayout::ArrangeLine(*this, kVertical, {{}, size_}); }

}  // namespace quartermile
