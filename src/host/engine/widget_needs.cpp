/*
 * Checks that a widget tree holds the widgets that code will look up in it, each of the right
 * kind, and words the complaint if it does not. Every path is split at "/" and walked step by step
 * from the given root, and the first unmet need ends the check. If the caller passes a record, the
 * widgets met and the searches made are noted in it under the widgets' origins. The two message
 * functions are public, so that look-ups elsewhere can use the same words.
 */
#include "host/engine/widget_needs.h"

#include <algorithm>
#include <ranges>

#include "host/engine/format.h"
#include "host/engine/widget_schema.h"
#include "host/engine/widgets/widget.h"

namespace quartermile {
namespace {

/// One id of a need's path, and how it is found from the widget before it.
struct Step {
    // A view into the text given to `ReadStep`, which must outlive the step.
    std::string_view id;
    bool isChild = false;
    bool mayBeMissing = false;
    bool isParent = false;
};

// The marks are read in a fixed order, "?" before ">". "?>Icon" is a direct child that may be
// missing, while ">?Icon" would be a child whose id is "?Icon".
Step ReadStep(std::string_view text) {
    Step step;
    if (text.starts_with('?')) {
        step.mayBeMissing = true;
        text.remove_prefix(1);
    }
    if (text.starts_with('>')) {
        step.isChild = true;
        text.remove_prefix(1);
    }
    step.isParent = text == "..";
    step.id = text;
    return step;
}

/// As `Find` and `FindChild` find it, but with no look-up that a test would take for the code's.
const Widget* FindStep(const Widget& from, std::string_view id, bool isChild) {
    // A child's whole subtree is searched before its next sibling, and `from` itself is never a
    // match. If the first child holds an "Icon" and the second child is one, the inner "Icon" is
    // found.
    for (const WidgetPtr& child : from.GetChildren()) {
        if (child->GetId() == id) return child.get();
        if (const Widget* found = isChild ? nullptr : FindStep(*child, id, false)) return found;
    }
    return nullptr;
}

const Widget* Take(const Widget& from, const Step& step) {
    return step.isParent ? from.GetParent().get() : FindStep(from, step.id, step.isChild);
}

std::string Place(const Widget& widget) {
    const WidgetOrigin* origin = widget.GetOrigin();
    if (!origin) return "a layout";
    return origin->line > 0 ? Format("%s:%d", origin->file, origin->line) : origin->file;
}

std::string Needer(std::string_view layout) {
    return layout.empty() ? std::string("the game needs") : Format("the layout \"%s\" needs", layout);
}

/// The path as the messages write it, without the marks of how each id is found.
std::string Plain(std::string_view path) {
    // "?shop/>Icon" becomes "shop/Icon".
    std::string plain;
    for (const auto text : std::views::split(path, '/')) {
        if (!plain.empty()) plain += '/';
        plain += ReadStep(std::string_view(text.begin(), text.end())).id;
    }
    return plain;
}

}  // namespace

// The subtree's root becomes a need of its own, of any kind. "panel" with a need for "Title" gives
// "panel" and "panel/Title"; a "?" on the path carries over, so if the panel is missing the needs
// inside it lapse.
WidgetNeeds Within(std::string_view path, const WidgetNeeds& needs) {
    WidgetNeeds within;
    within.reserve(needs.size() + 1);
    within.push_back(Need(std::string(path)));
    for (const WidgetNeed& need : needs) within.push_back({Format("%s/%s", path, need.path), need.kind, need.isKind});
    return within;
}

WidgetNeeds Joined(std::initializer_list<WidgetNeeds> parts) {
    WidgetNeeds joined;
    for (const WidgetNeeds& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

std::optional<std::string> CheckNeeds(const Widget& root, const WidgetNeeds& needs, std::string_view layout,
                                      CheckedLookUps* checked, bool isResource) {
    // Widgets without an origin did not come from a layout file and are left out.
    const auto note = [&](const Widget& widget, const std::type_info& kind) {
        if (checked && widget.GetOrigin()) {
            checked->kinds[widget.GetOrigin()].push_back({std::string(layout), isResource, &kind});
        }
    };
    const auto noteSearch = [&](const Widget& from, const Step& step, const Widget* found) {
        if (!checked || !from.GetOrigin() || step.isParent) return;
        // A new entry starts as false, and one strict need makes it true for good, whatever order
        // the needs come in.
        bool& isRequired = checked->searches[{from.GetOrigin(), std::string(step.id), step.isChild,
                                              found ? found->GetOrigin() : nullptr}];
        isRequired = isRequired || !step.mayBeMissing;
    };
    for (const WidgetNeed& need : needs) {
        const Widget* widget = &root;
        for (const auto text : std::views::split(std::string_view(need.path), '/')) {
            // An empty path means the root itself, which goes straight to the kind check.
            if (need.path.empty()) break;
            const Step step = ReadStep(std::string_view(text.begin(), text.end()));
            const Widget* next = Take(*widget, step);
            noteSearch(*widget, step, next);
            if (!next && !step.mayBeMissing) {
                return MissingWidget(*widget, layout, Plain(need.path), step.id, *need.kind);
            }
            // Null here means that an optional step found nothing: the rest of the path is dropped
            // and the need counts as met.
            widget = next;
            if (!widget) break;
            // The code finds its way through these too.
            note(*widget, typeid(Widget));
        }
        if (!widget) continue;
        // Only the last widget of the path must be of the needed kind; those on the way need only
        // exist.
        if (!need.isKind(*widget)) return WidgetOfOtherKind(*widget, layout, Plain(need.path), *need.kind);
        note(*widget, *need.kind);
    }
    return std::nullopt;
}

// `from` is the widget whose search failed, so the place shown is where the missing one belongs. A
// message may read: lobby.xml:12: the layout "lobby" needs a TextLabel "shop/Title", and there is
// no "Title" in "shop".
std::string MissingWidget(const Widget& from, std::string_view layout, std::string_view path, std::string_view id,
                          const std::type_info& kind) {
    const std::string within = from.GetId().empty() ? std::string("its layout") : Format("\"%s\"", from.GetId());
    return Format("%s: %s a %s \"%s\", and there is no \"%s\" in %s", Place(from), Needer(layout), ElementName(kind),
                  path, id, within);
}

std::string WidgetOfOtherKind(const Widget& found, std::string_view layout, std::string_view path,
                              const std::type_info& kind) {
    // `typeid` of the reference gives the widget's actual class, not `Widget`.
    return Format("%s: %s a %s \"%s\", not a %s", Place(found), Needer(layout), ElementName(kind), path,
                  ElementName(typeid(found)));
}

}  // namespace quartermile
