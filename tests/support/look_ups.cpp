#include "support/look_ups.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "host/engine/format.h"
#include "host/engine/layout_registry.h"
#include "host/engine/widget_loader.h"
#include "host/engine/widget_schema.h"

namespace quartermile {
namespace {

const Widget* FindFirst(const Widget& from, std::string_view id) {
    for (const WidgetPtr& child : from.GetChildren()) {
        if (child->GetId() == id) return child.get();
        if (const Widget* found = FindFirst(*child, id)) return found;
    }
    return nullptr;
}

const Widget* FindChildInFile(const Widget& from, std::string_view id) {
    const auto& children = from.GetChildren();
    const auto found = std::ranges::find(children, id, &Widget::GetId);
    return found == children.end() ? nullptr : found->get();
}

using Accept = std::function<bool(const Widget&)>;

/// The first from `origin` that `accept` takes. A file that others include gives the same origins to each copy.
const Widget* FindByOrigin(const Widget& from, const WidgetOrigin* origin, const Accept& accept) {
    if (from.GetOrigin() == origin && accept(from)) return &from;
    for (const WidgetPtr& child : from.GetChildren()) {
        if (const Widget* found = FindByOrigin(*child, origin, accept)) return found;
    }
    return nullptr;
}

/// The shortest path from `root` that finds `widget`, as a need writes it.
std::string NeedPath(const Widget& widget, const Widget& root) {
    if (&widget == &root) return "";
    std::vector<std::string> ids;
    for (const Widget* at = &widget; at && at != &root; at = at->GetParent().get()) {
        if (!at->GetId().empty()) ids.insert(ids.begin(), at->GetId());
    }
    for (std::size_t first = ids.size(); first-- > 0;) {
        const Widget* found = &root;
        std::string path;
        for (std::size_t at = first; at < ids.size() && found; ++at) {
            found = FindFirst(*found, ids[at]);
            if (!path.empty()) path += '/';
            path += ids[at];
        }
        if (found == &widget) return path;
    }
    // A widget with no id of its own is found as the parent of one that has.
    for (const WidgetPtr& child : widget.GetChildren()) {
        const std::string path = child->GetId().empty() ? "!" : NeedPath(*child, root);
        if (!path.starts_with('!')) return path + "/..";
    }
    std::string unreachable = "!";
    unreachable += widget.GetPathInLayout();
    return unreachable;
}

std::string ResourceOf(const std::string& file) {
    const std::size_t start = file.rfind("/layouts/");
    return file.substr(start + 9, file.size() - start - 13);
}

/// Who needs a widget, and by which path.
struct NeedOfWidget {
    std::string owner;
    std::string path;
    /// The widget as its file makes it.
    const Widget* inFile;
};

/// The layout that `found` is in when the layout's file holds it, or else the file that it comes from; as the first
/// copy in the file that `accept` takes, if any does.
std::optional<NeedOfWidget> NeedOf(const Widget& found, const Accept& accept) {
    const WidgetLoader& loader = WidgetLoader::GetInstance();
    const std::string layout = found.GetLayoutName();
    if (const LayoutCreator* creator = layout.empty() ? nullptr : LayoutRegistry::GetInstance().FindCreator(layout)) {
        const Widget& root = *loader.FindPrototype(creator->GetLayoutPath());
        if (const Widget* widget = FindByOrigin(root, found.GetOrigin(), accept))
            return NeedOfWidget{"layout " + layout, NeedPath(*widget, root), widget};
    }
    const std::string resource = ResourceOf(found.GetOrigin()->file);
    const Widget& root = *loader.FindPrototype(resource);
    const Widget* widget = FindByOrigin(root, found.GetOrigin(), accept);
    if (!widget) return std::nullopt;
    return NeedOfWidget{"resource " + resource, NeedPath(*widget, root), widget};
}

/// Whether the start checked `found` as a `kind`, or as anything when the code wants no particular kind: for the
/// layout that it is in, or for a resource that code loads by its path.
bool WasChecked(const Widget& found, const std::type_info& kind) {
    const CheckedLookUps& checked = LayoutRegistry::GetInstance().GetCheckedLookUps();
    const auto kinds = checked.kinds.find(found.GetOrigin());
    if (kinds == checked.kinds.end()) return false;
    const std::string layout = found.GetLayoutName();
    return std::ranges::any_of(kinds->second, [&](const CheckedKind& each) {
        const bool isForIt = each.isResource || layout.empty() || each.needer == layout;
        return isForIt && (kind == typeid(Widget) || *each.kind == kind);
    });
}

/// Whether the start made the same search from the same widget of its file and found the same there, and, when the
/// code cannot go on without it, required it: only then does the start refuse a layout that lacks it.
bool WasSearched(const WidgetLookUp& lookUp) {
    const auto& searches = LayoutRegistry::GetInstance().GetCheckedLookUps().searches;
    const auto found =
        searches.find({lookUp.from->GetOrigin(), std::string(lookUp.id), lookUp.isChild, lookUp.found.GetOrigin()});
    return found != searches.end() && (found->second || !lookUp.isRequired);
}

}  // namespace

std::function<void(const WidgetLookUp&)> UncheckedLookUps::Hook() {
    return [this](const WidgetLookUp& lookUp) {
        const auto need = [&](const std::string& owner, const std::string& path) {
            Wanted& wanted = unchecked_[owner][path];
            const WidgetOrigin& origin = *lookUp.found.GetOrigin();
            wanted.place = Format("%s:%d", origin.file.substr(origin.file.rfind("/layouts/") + 1), origin.line);
            // A kind that a look-up names wins over none.
            if (lookUp.kind != typeid(Widget)) wanted.kind = ElementName(lookUp.kind);
        };
        // A search that the file alone answers as in play is written from where the code starts it, so that the start
        // takes the same way. Others find what the code made in play, such as clones of a template.
        const auto findsTheSame = [&](const Widget& from) {
            const Widget* again = lookUp.isChild ? FindChildInFile(from, lookUp.id) : FindFirst(from, lookUp.id);
            return again && again->GetOrigin() == lookUp.found.GetOrigin();
        };
        std::optional<NeedOfWidget> from;
        if (lookUp.from && lookUp.from->GetOrigin()) from = NeedOf(*lookUp.from, findsTheSame);
        if (from) {
            if (WasSearched(lookUp) && WasChecked(lookUp.found, lookUp.kind)) return;
            std::string path = from->path;
            if (!path.empty()) path += '/';
            path += Format("%s%s%s", lookUp.isRequired ? "" : "?", lookUp.isChild ? ">" : "", lookUp.id);
            return need(from->owner, path);
        }
        if (WasChecked(lookUp.found, lookUp.kind)) return;
        const std::optional<NeedOfWidget> found = NeedOf(lookUp.found, [](const Widget&) { return true; });
        need(found->owner, found->path);
    };
}

std::string UncheckedLookUps::GetNeedsToDeclare() const {
    std::string needs;
    for (const auto& [owner, paths] : unchecked_) {
        needs += owner + ":\n";
        for (const auto& [path, wanted] : paths) {
            const std::string kind = wanted.kind.empty() ? "" : "<" + wanted.kind + ">";
            needs += Format("    Need%s(\"%s\"),  // %s\n", kind, path, wanted.place);
        }
    }
    return needs;
}

}  // namespace quartermile
