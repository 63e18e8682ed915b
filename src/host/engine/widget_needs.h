#pragma once

#include <compare>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace quartermile {

class Widget;
struct WidgetOrigin;

/// A widget that code looks up in a layout, and the kind it must be. The start checks every need against the
/// layout files, so that content that lacks one stops before play, in the content's words.
///
/// The path is written from the widget that the look-up starts at, as ids joined by "/". Each id is found as
/// `Require` finds it, among the descendants of the one before and first in tree order; ">id" is a direct child,
/// as `RequireChild` finds it, and ".." the parent. "?id" is what the code finds with `Find`: it may be missing,
/// and then what follows it is not needed.
struct WidgetNeed {
    std::string path;
    const std::type_info* kind;
    bool (*isKind)(const Widget& widget);
};

using WidgetNeeds = std::vector<WidgetNeed>;

template <class Kind>
bool IsOfKind(const Widget& widget) {
    if constexpr (std::is_same_v<Kind, Widget>) {
        return true;
    } else {
        return dynamic_cast<const Kind*>(&widget) != nullptr;
    }
}

template <class Kind = Widget>
WidgetNeed Need(std::string path) {
    return {std::move(path), &typeid(Kind), &IsOfKind<Kind>};
}

/// The needs of a part that binds inside the subtree at `path`, written from the subtree's root.
WidgetNeeds Within(std::string_view path, const WidgetNeeds& needs);

/// All the needs, in order.
WidgetNeeds Joined(std::initializer_list<WidgetNeeds> parts);

/// What a check found a widget of a layout file to be, and for whom: a layout, or a resource that code loads by path.
struct CheckedKind {
    std::string needer;
    bool isResource = false;
    const std::type_info* kind;
};

/// A search that a check made from a widget of a layout file: for `id`, among the direct children only or not, and
/// what it found there, if anything. A file that others include gives its widgets the same origins in each of them,
/// while what each includes it with may differ.
struct CheckedSearch {
    const WidgetOrigin* from;
    std::string id;
    bool isChild;
    const WidgetOrigin* found;

    auto operator<=>(const CheckedSearch&) const = default;
};

/// What the checks did, for a test to compare with the code's look-ups.
struct CheckedLookUps {
    std::map<const WidgetOrigin*, std::vector<CheckedKind>> kinds;
    /// Whether the one searched for had to be there.
    std::map<CheckedSearch, bool> searches;
};

/// Checks `needs` against the tree at `root`, which comes from a layout file, and says in the content's words what
/// is wrong, naming `layout` as the one that needs it.
std::optional<std::string> CheckNeeds(const Widget& root, const WidgetNeeds& needs, std::string_view layout,
                                      CheckedLookUps* checked = nullptr, bool isResource = false);

// The words of a need that a look-up in play finds unmet, as the start would have said them. `from` is where the
// look-up starts and `layout` the name of the layout that it is in, which may be empty.

std::string MissingWidget(const Widget& from, std::string_view layout, std::string_view path, std::string_view id,
                          const std::type_info& kind);
std::string WidgetOfOtherKind(const Widget& found, std::string_view layout, std::string_view path,
                              const std::type_info& kind);

}  // namespace quartermile
