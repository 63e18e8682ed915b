#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quartermile {

/// The text with each control character written as an escape, so that it cannot act on a terminal.
std::string Escaped(std::string_view text);

/// A command that cannot be carried out; the game can be played on. Its reason may quote what was typed, so it is
/// kept escaped: whole, even past a NUL, and harmless to print.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(std::string_view reason) : std::runtime_error(Escaped(reason)) {}
};

}  // namespace quartermile
