/*
 * Turns the JSON files of a folder into one checked `StateGraph`. The constructor reads the states
 * of all files first, since moves, shared buttons and the first state refer to them by name and
 * may stand in a different file. It then reads triggers, shared buttons and the start file by
 * file, and last runs the checks that need the complete graph. Moves and `start` point into the
 * `states` map, whose elements keep their address while it grows.
 */
#include "headless/states/state_graph.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/content/content_folder.h"
#include "host/engine/content_error.h"
#include "host/engine/format.h"
#include "host/services/build_constants.h"

namespace quartermile {
namespace {

constexpr std::array<std::string_view, 2> kLevelNames{"Game", "Menu"};
constexpr std::array<std::string_view, 2> kEditionNames{"freemium", "premium"};

// Lets a file write a lone value in place of a list of one. An empty array gives an empty result,
// so a caller that needs at least one entry must test for that.
std::vector<DataReader> OneOrMany(const DataReader& value) {
    return value.GetJson().is_array() ? value.Items() : std::vector{value};
}

// A missing key and an empty list come out the same; `ReadMove` refuses both for "from".
std::vector<std::string> ReadNames(const DataReader& object, std::string_view key) {
    std::vector<std::string> names;
    if (const auto value = object.Find(key)) {
        for (const DataReader& name : OneOrMany(*value)) names.push_back(name.String());
    }
    return names;
}

std::string ReadName(const DataReader& object, std::string_view key) {
    const auto value = object.Find(key);
    return value ? value->String() : "";
}

State ReadState(const std::string& name, const DataReader& data) {
    data.AllowOnly({"layout", "level", "edition", "popup", "topBar", "groups", "buttons", "back", "onEnter", "onShown",
                    "onLeave"});
    State state{.name = name,
                .place = data.GetPlace(),
                .layout = ReadName(data, "layout"),
                .isPopup = data.OptionalFlag("popup"),
                .showsTopBar = data.OptionalFlag("topBar"),
                .back = ReadName(data, "back"),
                .onEnter = ReadNames(data, "onEnter"),
                .onShown = ReadNames(data, "onShown"),
                .onLeave = ReadNames(data, "onLeave")};
    if (const auto level = data.Find("level")) {
        if (state.isPopup) level->Fail("a popup loads no level");
        state.level = level->Named<ZD_Type>(kLevelNames);
    }
    if (const auto edition = data.Find("edition")) {
        // True when the state's edition is that of the build. For "premium" the left side is
        // false, so a freemium build gets false == true and the state does not exist, while a
        // premium build gets false == false and it does. Without the key, `exists` keeps its
        // default of true.
        state.exists = (edition->Named<int>(kEditionNames) == 0) == Build().VERSION_IS_FREEMIUM;
    }
    for (const std::string& group : ReadNames(data, "groups")) state.groups.insert(group);
    // Puts popups within reach of "@popup", the selector of the built-in `close_popup` move,
    // without the file having to list the group.
    if (state.isPopup) state.groups.insert("popup");
    for (const auto& [button, trigger] : data.OptionalMembers("buttons")) {
        state.buttons[button] = {trigger.String(), trigger.GetPlace()};
    }
    return state;
}

// The reference is to the element in the graph's own map, so callers may keep its address for as
// long as the graph lives.
const State& ReadStateName(const StateGraph& graph, const DataReader& name) {
    const auto found = graph.states.find(name.String());
    if (found == graph.states.end()) name.Fail(Format("there is no state \"%s\"", name.String()));
    return found->second;
}

/// A selector that selects nothing is a misspelt name.
void CheckSelector(const StateGraph& graph, const std::string& selector, const DataReader& place) {
    if (selector == "*") return;
    if (!selector.starts_with('@')) {
        if (!graph.states.contains(selector)) place.Fail(Format("there is no state \"%s\"", selector));
        return;
    }
    const auto isInGroup = [&](const auto& named) { return named.second.Matches(selector); };
    if (std::ranges::none_of(graph.states, isInGroup)) {
        place.Fail(Format("no state is in the group \"%s\"", selector.substr(1)));
    }
}

Move ReadMove(const StateGraph& graph, const DataReader& data) {
    data.AllowOnly({"from", "if", "to", "close", "reenter", "reload", "do"});
    // "reload" sets `reenters` as well: the level is reloaded on entering a state, so a target
    // that is already active has to be left and entered again.
    Move move{.place = data.GetPlace(),
              .from = ReadNames(data, "from"),
              .conditions = ReadNames(data, "if"),
              .closesPopup = data.OptionalFlag("close"),
              .reenters = data.OptionalFlag("reenter") || data.OptionalFlag("reload"),
              .reloadsLevel = data.OptionalFlag("reload"),
              .actions = ReadNames(data, "do")};
    if (move.from.empty()) data.Fail("a move needs \"from\"");
    for (const std::string& selector : move.from) CheckSelector(graph, selector, data["from"]);
    if (const auto to = data.Find("to")) move.to = &ReadStateName(graph, *to);
    return move;
}

// Gives buttons to states by name, group or "*". Needs all states to be read, but not all
// triggers: trigger names are checked later by `CheckBoundTriggers`.
void BindSharedButtons(StateGraph& graph, const DataReader& file) {
    for (const auto& [selector, buttons] : file.OptionalMembers("buttons")) {
        CheckSelector(graph, selector, buttons);
        const bool isShared = selector == "*" || selector.starts_with('@');
        for (const auto& [button, trigger] : buttons.Members()) {
            // Recorded before any state is looked at, so the entry is kept even if the selected
            // states already bind this button.
            if (isShared) graph.sharedButtons.push_back({selector, button, trigger.GetPlace()});
            for (auto& [name, state] : graph.states) {
                if (!state.Matches(selector)) continue;
                // Keeps a binding that is already there, so the state's own wins over a shared
                // one, and an earlier shared one over a later. If a state binds a button to "a"
                // and its group binds the same button to "b", the state keeps "a".
                state.buttons.try_emplace(button, Binding{trigger.String(), trigger.GetPlace(), isShared});
            }
        }
    }
}

// Shared bindings were copied into the states, so this covers them too, and each error names the
// place that gave the binding. An empty `back` means no trigger and is passed over.
void CheckBoundTriggers(const StateGraph& graph, const State& state) {
    const auto check = [&](const std::string& trigger, const std::string& place) {
        if (graph.triggers.contains(trigger)) return;
        throw ContentError(Format("%s: there is no trigger \"%s\"", place, trigger));
    };
    for (const auto& [button, binding] : state.buttons) check(binding.trigger, binding.place);
    if (!state.back.empty()) check(state.back, state.place);
}

/// A group that no move and no file's buttons name, and that the code does not ask about, is a misspelt one: the state
/// is left out of what the intended group does.
void CheckGroupsAreNamed(const StateGraph& graph, const std::set<std::string, std::less<>>& named) {
    // Groups that count as named even if no file selects them. Code that asks about a further
    // group needs it added here, or a graph that uses the group nowhere else is refused.
    constexpr std::array<std::string_view, 3> kGroupsOfTheCode{"menu", "popup", "prize"};
    for (const auto& [name, state] : graph.states) {
        for (const std::string& group : state.groups) {
            if (named.contains("@" + group) || std::ranges::find(kGroupsOfTheCode, group) != kGroupsOfTheCode.end()) {
                continue;
            }
            throw ContentError(Format("%s: nothing names the group \"%s\"", state.place, group));
        }
    }
}

}  // namespace

// The selector's group is compared without its "@": "@menu" matches a state whose `groups` hold
// "menu".
bool State::Matches(std::string_view selector) const {
    return selector == "*" || selector == name || (selector.starts_with('@') && groups.contains(selector.substr(1)));
}

StateGraph::StateGraph(const ContentFolder& content)
    : StateGraph(content.ReadAll("states"), content.PathOf("states")) {}

StateGraph::StateGraph(const std::vector<DataReader>& files, std::string_view folder) : folder(folder) {
    for (const DataReader& file : files) {
        file.AllowOnly({"start", "states", "triggers", "buttons"});
        for (const auto& [name, data] : file.OptionalMembers("states")) {
            // `emplace` leaves an existing state alone and reports false, so a name defined twice
            // is an error, also across files.
            if (!states.emplace(name, ReadState(name, data)).second) data.Fail("this state is already defined");
        }
    }

    // Added before the files are read, so it is the first move of this trigger. As it has no
    // conditions, it fits any popup, and moves that files add to `close_popup` can take effect
    // just for screens.
    triggers["close_popup"].push_back({.from = {"@popup"}, .closesPopup = true});
    for (const DataReader& file : files) {
        for (const auto& [name, moves] : file.OptionalMembers("triggers")) {
            const std::vector<DataReader> listed = OneOrMany(moves);
            if (listed.empty()) moves.Fail("a trigger needs a move");
            // Appends, so several files may add to one trigger; their moves are tried in the order
            // of the files.
            for (const DataReader& move : listed) triggers[name].push_back(ReadMove(*this, move));
        }
        BindSharedButtons(*this, file);
        if (const auto first = file.Find("start")) {
            if (start) first->Fail("the first state is already named");
            start = &ReadStateName(*this, *first);
            if (start->isPopup) first->Fail("the first state must be a screen, not a popup");
        }
    }

    if (!start) throw ContentError(Format("%s: no file names the first state", folder));
    // Has to wait until all files are read, because a button may name a trigger from a later file.
    for (const auto& [name, state] : states) CheckBoundTriggers(*this, state);
    // Collects the selectors of moves and of the files' buttons. Plain state names and "*" land
    // here too but do no harm, since the check looks up names with "@" in front.
    std::set<std::string, std::less<>> selectors;
    for (const auto& [name, moves] : triggers) {
        for (const Move& move : moves) selectors.insert(move.from.begin(), move.from.end());
    }
    for (const DataReader& file : files) {
        for (const auto& [selector, buttons] : file.OptionalMembers("buttons")) selectors.insert(selector);
    }
    CheckGroupsAreNamed(*this, selectors);
}

}  // namespace quartermile
