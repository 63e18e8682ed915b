#include "headless/states/graph_buttons.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include "headless/states/state_graph.h"
#include "host/engine/content_error.h"
#include "host/engine/format.h"
#include "host/engine/layout_registry.h"
#include "host/engine/widget_loader.h"
#include "host/engine/widgets.h"

namespace quartermile {
namespace {

using Ids = std::set<std::string, std::less<>>;

/// The folder of the files from which the code builds parts of screens, such as card tiles and upgrade rows.
constexpr std::string_view kPrefabsFolder = "prefabs";

void AddButtons(const Widget& widget, Ids& ids) {
    if (dynamic_cast<const ButtonBox*>(&widget) && !widget.GetId().empty()) ids.insert(widget.GetId());
    for (const WidgetPtr& child : widget.GetChildren()) AddButtons(*child, ids);
}

void AddButtonsOf(std::string_view path, Ids& ids) {
    if (const WidgetPtr root = WidgetLoader::GetInstance().LoadTopWidget(path)) AddButtons(*root, ids);
}

/// The buttons of a registered layout in either edition.
Ids ButtonsOfLayout(std::string_view layout) {
    Ids ids;
    const LayoutCreator* creator = LayoutRegistry::GetInstance().FindCreator(layout);
    if (!creator) return ids;
    AddButtonsOf(creator->GetLayoutPath(), ids);
    if (!creator->GetOtherEditionPath().empty()) AddButtonsOf(creator->GetOtherEditionPath(), ids);
    return ids;
}

/// What the code may lay into any screen: the prefabs, and the layouts that no state shows and that the code builds
/// itself, as the tutorials' overlays and the dialogs of a popup. The static ones, the hosts, the top bar and the debug
/// overlay, stand beside the screens and never inside them.
Ids ButtonsThatCodeAdds(const StateGraph& graph, const std::string& layoutsFolder) {
    Ids ids;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(layoutsFolder + "/" + std::string(kPrefabsFolder), error)) {
        if (entry.path().extension() == ".xml") {
            AddButtonsOf(Format("%s/%s", kPrefabsFolder, entry.path().stem().string()), ids);
        }
    }
    std::set<std::string_view> shown;
    for (const auto& [name, state] : graph.states) shown.insert(state.layout);
    for (const LayoutCreator& creator : LayoutRegistry::GetInstance().GetCreators()) {
        if (creator.GetLayoutType() == LayoutLifetime::Dynamic && !shown.contains(creator.GetLayoutName())) {
            AddButtonsOf(creator.GetLayoutPath(), ids);
        }
    }
    return ids;
}

}  // namespace

void CheckBoundButtons(const StateGraph& graph, const std::string& layoutsFolder) {
    const Ids added = ButtonsThatCodeAdds(graph, layoutsFolder);
    const Ids topBar = ButtonsOfLayout("TopBar");
    std::map<std::string_view, Ids> layouts;
    const auto reaches = [&](const State& state, std::string_view button) {
        if (added.contains(button) || (state.showsTopBar && !state.isPopup && topBar.contains(button))) return true;
        if (state.layout.empty()) return false;
        auto known = layouts.find(state.layout);
        if (known == layouts.end()) known = layouts.emplace(state.layout, ButtonsOfLayout(state.layout)).first;
        return known->second.contains(button);
    };

    for (const auto& [name, state] : graph.states) {
        for (const auto& [button, binding] : state.buttons) {
            if (!state.exists || binding.isShared || reaches(state, button)) continue;
            throw ContentError(Format("%s: \"%s\" shows no button \"%s\"", binding.place, name, button));
        }
    }
    // A group's button need only be in one of its states.
    for (const SharedButton& shared : graph.sharedButtons) {
        const auto hasIt = [&](const auto& named) {
            const State& state = named.second;
            return state.exists && state.Matches(shared.selector) && reaches(state, shared.button);
        };
        if (std::ranges::none_of(graph.states, hasIt)) {
            throw ContentError(Format("%s: no state that this selects shows this button", shared.place));
        }
    }
}

}  // namespace quartermile
