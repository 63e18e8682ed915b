#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quartermile {

/// The text as valid UTF-8 with each control character written as an escape, so that it cannot act on a terminal:
/// C0, DEL and C1, the latter in one byte or in UTF-8's two, each byte as `\xHH`; so is each byte that begins no
/// character. Escaping what it answers changes nothing.
std::string Escaped(std::string_view text);

/// The text escaped line by line, its line breaks kept.
std::string EscapedLines(std::string_view text);

/// What was typed, as the console prints it back: escaped, and past 200 characters cut, with the number of characters
/// of the whole. A byte that begins no character counts as one.
std::string Quoted(std::string_view typed);

/// A command quoted as it would be typed again, with `\#` for a `#` and `\\` for a backslash, so that, read back, a
/// line without control characters runs the same.
std::string Retyped(std::string_view command);

/// A command that cannot be carried out; the game can be played on. Its reason may quote what was typed, so it is
/// kept escaped: whole, even past a NUL, and harmless to print.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(std::string_view reason) : std::runtime_error(Escaped(reason)) {}
};

}  // namespace quartermile
