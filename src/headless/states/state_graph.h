#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "headless/content/data_reader.h"
#include "host/services/scene_world.h"

namespace quartermile {

class ContentFolder;

/// What the release of a button does, and where the graph says so.
struct Binding {
    std::string trigger;
    std::string place;
    /// Given by a group or "*", to whichever of its states have the widget.
    bool isShared = false;
};

/// A button that a file gives by a group or "*".
struct SharedButton {
    std::string selector;
    std::string button;
    std::string place;
};

struct State {
    /// Whether `selector` is this state's name, "@" and one of its groups, or "*".
    bool Matches(std::string_view selector) const;

    std::string name;
    std::string place;
    /// Empty for a state that shows nothing.
    std::string layout;
    /// None keeps the level that is loaded.
    std::optional<ZD_Type> level;
    /// False for a state of the other edition, into which no move fits.
    bool exists = true;
    bool isPopup = false;
    bool showsTopBar = false;
    std::set<std::string, std::less<>> groups;
    /// By widget id: the state's own, then those that files give to it by its name or a group.
    std::map<std::string, Binding, std::less<>> buttons;
    /// The trigger of the Back key; empty when the key has no use here.
    std::string back;
    std::vector<std::string> onEnter;
    std::vector<std::string> onShown;
    std::vector<std::string> onLeave;
};

/// One thing that a trigger can do.
struct Move {
    std::string place;
    std::vector<std::string> from;
    /// Names that must all hold; one that begins with "!" must not.
    std::vector<std::string> conditions;
    /// Null for a move that enters no state.
    const State* to = nullptr;
    bool closesPopup = false;
    bool reenters = false;
    bool reloadsLevel = false;
    std::vector<std::string> actions;
};

/// The states and triggers of every file in content/states/.
struct StateGraph {
    /// Throws `ContentError`.
    explicit StateGraph(const ContentFolder& content);
    /// From the files of the folder, already read, in the order of their names. Throws `ContentError`.
    StateGraph(const std::vector<DataReader>& files, std::string_view folder);
    StateGraph(const StateGraph&) = delete;
    StateGraph& operator=(const StateGraph&) = delete;

    std::map<std::string, State, std::less<>> states;
    /// The first move that fits is made.
    std::map<std::string, std::vector<Move>, std::less<>> triggers;
    const State* start = nullptr;
    /// Also those that every selected state binds otherwise.
    std::vector<SharedButton> sharedButtons;
    /// Where the files are, for what no one file holds.
    std::string folder;
};

}  // namespace quartermile
