#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/widgets/controls.h"

namespace quartermile {

// A path is a widget's id after any of its ancestors' ids, in their order: "forward_btn", "2/upgrade_btn".

bool MatchesPath(const Widget& widget, std::string_view path);

/// Every widget of the shown layouts with this path, drawn or not, in tree order.
std::vector<WidgetPtr> FindWidgets(std::string_view path);

/// The one control with this path that a finger can act on. Throws a `CommandError` that says why there is none.
std::shared_ptr<Control> FindTouchable(std::string_view path);

struct TapTarget {
    std::shared_ptr<Control> control;
    /// As short as names it alone.
    std::string path;
};

std::vector<TapTarget> ListTapTargets();

}  // namespace quartermile
