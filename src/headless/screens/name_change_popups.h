#pragma once

#include <string_view>

namespace quartermile {

/// On `HostEvents`: the player has typed this on the device's keyboard.
struct TextTypedEvent {
    std::string_view text;
    /// Set by the field that has the keyboard.
    bool taken = false;
};

/// Registers the popup in which the player chooses a nick name, and the one that asks for a connection first.
class NameChangePopups final {
public:
    NameChangePopups();
};

}  // namespace quartermile
