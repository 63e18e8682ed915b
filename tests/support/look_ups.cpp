#include "support/look_ups.h"

#include <algorithm>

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

const Widget* FindByOrigin(const Widget& from, const WidgetOrigin* origin) {
    if (from.GetOrigin() == origin) return &from;
    for (const WidgetPtr& child : from.GetChildren()) {
        if (const Widget* found = FindByOrigin(*child, origin)) return found;
    }
    return nullptr;
}

/// The shortest path from `root` that finds `widget`, as a need writes it.
std::string NeedPath(const Widget& widget, const Widget& root) {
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
    if (!widget.GetParent()) return "";
    std::string unreachable = "!";
    unreachable += widget.GetPathInLayout();
    return unreachable;
}

std::string ResourceOf(const std::string& file) {
    const std::size_t start = file.rfind("/layouts/");
    return file.substr(start + 9, file.size() - start - 13);
}

/// Who needs `found`, and by which path: the layout that it is in when the layout's file holds it, or else the file
/// that it comes from.
std::pair<std::string, std::string> NeedOf(const Widget& found) {
    const WidgetLoader& loader = WidgetLoader::GetInstance();
    const std::string layout = found.GetLayoutName();
    if (const LayoutCreator* creator = layout.empty() ? nullptr : LayoutRegistry::GetInstance().FindCreator(layout)) {
        const Widget& root = *loader.FindPrototype(creator->GetLayoutPath());
        if (const Widget* widget = FindByOrigin(root, found.GetOrigin()))
            return {"layout " + layout, NeedPath(*widget, root)};
    }
    const std::string resource = ResourceOf(found.GetOrigin()->file);
    const Widget& root = *loader.FindPrototype(resource);
    return {"resource " + resource, NeedPath(*FindByOrigin(root, found.GetOrigin()), root)};
}

/// Whether the start checked `found` as a `kind`, or as anything when the code wants no particular kind: for the
/// layout that it is in, or for a resource that code loads by its path.
bool WasChecked(const Widget& found, const std::type_info& kind) {
    const CheckedKinds& checked = LayoutRegistry::GetInstance().GetCheckedKinds();
    const auto kinds = checked.find(found.GetOrigin());
    if (kinds == checked.end()) return false;
    const std::string layout = found.GetLayoutName();
    return std::ranges::any_of(kinds->second, [&](const CheckedKind& each) {
        const bool isForIt = each.isResource || layout.empty() || each.needer == layout;
        return isForIt && (kind == typeid(Widget) || *each.kind == kind);
    });
}

}  // namespace

std::function<void(const Widget&, const std::type_info&)> UncheckedLookUps::Hook() {
    return [this](const Widget& found, const std::type_info& kind) {
        if (WasChecked(found, kind)) return;
        const auto [owner, path] = NeedOf(found);
        std::string& wanted = unchecked_[owner][path];
        // A kind that a look-up names wins over none, which " " stands for.
        if (kind != typeid(Widget)) {
            wanted = ElementName(kind);
        } else if (wanted.empty()) {
            wanted += ' ';
        }
    };
}

std::string UncheckedLookUps::GetNeedsToDeclare() const {
    std::string needs;
    for (const auto& [owner, paths] : unchecked_) {
        needs += owner + ":\n";
        for (const auto& [path, kind] : paths) {
            needs += Format("    Need%s(\"%s\"),\n", kind == " " ? "" : "<" + kind + ">", path);
        }
    }
    return needs;
}

}  // namespace quartermile
