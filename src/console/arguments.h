#pragma once

#include <string_view>

namespace quartermile {

std::string_view Trimmed(std::string_view text);

/// The words after a command's name, taken one by one. What is missing or wrong throws a `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(Trimmed(text)) {}

    bool IsEmpty() const { return rest_.empty(); }
    /// `what` names the argument in the error.
    std::string_view Word(std::string_view what);
    /// All that is left, with its inner blanks.
    std::string_view Rest(std::string_view what);
    double Number(std::string_view what, double least, double most);
    /// Refuses further words; called before the command acts.
    void End() const;

private:
    std::string_view rest_;
};

}  // namespace quartermile
