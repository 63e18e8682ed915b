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
/// The device's keyboard is up while the first is open.
class NameChangePopups final {
public:
    NameChangePopups();

    bool IsKeyboardShown() const { return keyboardShown_; }
    void SetKeyboardShown(bool shown) { keyboardShown_ = shown; }

private:
    bool keyboardShown_ = false;
};

}  // namespace quartermile
