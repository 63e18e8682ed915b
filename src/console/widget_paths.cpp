/*
 * Resolves slash-separated id paths to widgets and finds short paths for controls. Matching starts
 * at a path's last id and climbs through the parents, so ids in between may be left out. A search
 * walks the tree of the screen manager's root and gathers the matches; the lookup for touching
 * then narrows them to the controls that the touch input does not refuse. The shortener runs the
 * same matcher over a set of rival controls, so the paths it hands out are read by the rules that
 * made them.
 */
#include "console/widget_paths.h"

#include <algorithm>

#include "console/command_error.h"
#include "host/engine/format.h"
#include "host/engine/gcc_false_warnings.h"
#include "host/engine/screen_manager.h"
#include "host/engine/touch_input.h"

namespace quartermile {
namespace {

using Controls = std::vector<std::shared_ptr<Control>>;

/// Takes the last id off `path`.
std::string_view PopId(std::string_view& path) {
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the id. "2/upgrade_btn" gives
    // "upgrade_btn" and leaves "2".
    const std::size_t slash = path.rfind('/');
    const std::string_view id = path.substr(slash + 1);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    return id;
}

// A widget is added ahead of its children, which gives `FindWidgets` its tree order. The search
// goes on below a match, so nested namesakes are found too.
void Collect(const WidgetPtr& widget, std::string_view path, std::vector<WidgetPtr>& found) {
    if (MatchesPath(*widget, path)) found.push_back(widget);
    for (const WidgetPtr& child : widget->GetChildren()) Collect(child, path, found);
}

std::string ShortestPath(const Control& control, const Controls& rivals) {
    const auto namesOne = [&](const std::string& path) {
        return std::ranges::count_if(rivals, [&](const auto& rival) { return MatchesPath(*rival, path); }) == 1;
    };
    if (namesOne(control.GetId())) return control.GetId();

    std::string fullPath = control.GetId();
    // For "x" in "a" in "b" this tries "a/x", "b/x", then "b/a/x". If none is unique, the full
    // path is returned although it is still ambiguous.
    for (WidgetPtr ancestor = control.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (ancestor->GetId().empty()) continue;
        if (std::string path = ancestor->GetId() + "/" + control.GetId(); namesOne(path)) return path;
        fullPath.insert(0, ancestor->GetId() + "/");
        if (namesOne(fullPath)) break;
    }
    return fullPath;
}

}  // namespace

bool MatchesPath(const Widget& widget, std::string_view path) {
    // The suffix test alone would let the id "btn" match "forward_btn"; `PopId` compares the whole
    // id and also strips it for the climb below.
    if (widget.GetId().empty() || !path.ends_with(widget.GetId()) || PopId(path) != widget.GetId()) return false;
    for (WidgetPtr ancestor = widget.GetParent(); ancestor && !path.empty(); ancestor = ancestor->GetParent()) {
        std::string_view rest = path;
        // An ancestor that does not match is skipped and leaves `path` whole, so the ids need only
        // appear in order.
        if (PopId(rest) == ancestor->GetId()) path = rest;
    }
    return path.empty();
}

std::vector<WidgetPtr> FindWidgets(std::string_view path) {
    std::vector<WidgetPtr> found;
    Collect(ScreenManager::GetInstance().GetRootWidget(), path, found);
    return found;
}

std::shared_ptr<Control> FindTouchable(std::string_view path) {
    const std::vector<WidgetPtr> widgets = FindWidgets(path);
    if (widgets.empty()) throw CommandError(Format("no such widget: %s", Quoted(path)));

    ScreenManager::GetInstance().ForceLayout();
    Controls touchable;
    // Stays empty when no match is a control, which ends in "not a control" below.
    std::optional<TouchRefusal> reason;
    for (const WidgetPtr& widget : widgets) {
        const auto control = std::dynamic_pointer_cast<Control>(widget);
        if (!control) continue;
        const std::optional<TouchRefusal> refusal = TouchInput::GetInstance().GetRefusal(*control);
        if (!refusal) touchable.push_back(control);
        // Of several namesakes, the player means one that can be seen.
        if (refusal && (!reason || reason == TouchRefusal::Hidden)) reason = refusal;
    }

    if (touchable.size() == 1) return touchable.front();
    if (touchable.empty())
        throw CommandError(Format("%s is %s", Quoted(path), reason ? ToString(*reason) : "not a control"));
    // The choices are unique among the touchable controls only. That is enough, since widgets that
    // are refused are filtered out again when a choice is passed back in.
    std::string choices;
    QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN
    for (const auto& control : touchable) choices += " " + ShortestPath(*control, touchable);
    QUARTERMILE_GCC_FALSE_WARNING_END
    throw CommandError(Format("%s is ambiguous:%s", Quoted(path), choices));
}

std::vector<TapTarget> ListTapTargets() {
    const Controls touchable = TouchInput::GetInstance().GetTouchable();
    std::vector<TapTarget> targets;
    for (const auto& control : touchable) targets.push_back({control, ShortestPath(*control, touchable)});
    return targets;
}

}  // namespace quartermile
