/*
 * Takes a command's words off the front of one view, `rest_`, which shrinks as they are read. Each
 * reader ends up in `Rest`, which empties the view, and `Word` puts back what follows the word it
 * cut off. The views handed out point into the caller's text, so that text must outlive them.
 */
#include "console/arguments.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "console/command_error.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view Arguments::Word(std::string_view what) {
    const std::string_view all = Rest(what);
    const std::string_view word = all.substr(0, all.find_first_of(kBlanks));
    // Trimmed again, so that an empty `rest_` means that no word is left; `IsEmpty` and `End` rely
    // on it.
    rest_ = Trimmed(all.substr(word.size()));
    return word;
}

std::string_view Arguments::Rest(std::string_view what) {
    if (rest_.empty()) throw CommandError(Format("%s is missing", what));
    return std::exchange(rest_, {});
}

double Arguments::Number(std::string_view what, double least, double most) {
    const std::string_view word = Word(what);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // A NaN, which `from_chars` can read, fails both comparisons and so is refused.
    const bool inRange = number >= least && number <= most;
    // The end is compared too, as "5x" reads as 5 and stops before the x.
    if (error != std::errc() || end != word.data() + word.size() || !inRange) {
        throw CommandError(Format("%s must be a number from %d to %d, not \"%s\"", what,
                                  static_cast<std::int64_t>(least), static_cast<std::int64_t>(most), Quoted(word)));
    }
    return number;
}

void Arguments::End() const {
    if (!rest_.empty()) throw CommandError(Format("unexpected \"%s\"", Quoted(rest_)));
}

std::size_t Arguments::IndexAmong(std::span<const std::string_view> words) {
    std::string choices(words.front());
    for (const std::string_view word : words.subspan(1))
        choices += Format(word == words.back() ? " or %s" : ", %s", word);

    const std::string_view given = Word(choices);
    const auto found = std::ranges::find(words, given);
    if (found == words.end()) throw CommandError(Format("say %s, not \"%s\"", choices, Quoted(given)));
    return static_cast<std::size_t>(found - words.begin());
}

}  // namespace quartermile
