#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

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
    /// The next word must be one of the choices; answers with its value.
    template <class T>
    T Choose(std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::vector<std::string_view> words;
        for (const auto& choice : choices) words.push_back(choice.first);
        return choices.begin()[IndexAmong(words)].second;
    }
    /// Whether the next word is the first of the two that it may be.
    bool Either(std::string_view first, std::string_view second) {
        return Choose<bool>({{first, true}, {second, false}});
    }
    /// Refuses further words; called before the command acts.
    void End() const;

private:
    std::size_t IndexAmong(std::span<const std::string_view> words);

    std::string_view rest_;
};

}  // namespace quartermile
