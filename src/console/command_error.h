#pragma once

#include <stdexcept>
#include <string>

namespace quartermile {

/// A command that cannot be carried out; the game can be played on.
class CommandError : public std::runtime_error {
public:
    /// A NUL typed into a line that the reason quotes would end `what()`, and with it the reason, so it is escaped.
    explicit CommandError(std::string reason) : std::runtime_error(EscapeNul(std::move(reason))) {}

private:
    static std::string EscapeNul(std::string reason) {
        for (std::size_t at = reason.find('\0'); at != std::string::npos; at = reason.find('\0', at)) {
            reason.replace(at, 1, "\\x00");
        }
        return reason;
    }
};

}  // namespace quartermile
