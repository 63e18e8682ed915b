#include "host/engine/format.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace quartermile {
namespace {

constexpr int kDefaultPrecision = 6;
/// Bounds the output that a pattern can ask for.
constexpr std::size_t kMostDigits = 2;

struct Conversion {
    bool zeroPadded = false;
    int width = 0;
    int precision = kDefaultPrecision;
    char kind = 0;
    std::size_t length = 0;
};

bool TakeCharacter(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

int TakeNumber(std::string_view& text) {
    int number = 0;
    for (std::size_t i = 0; i < kMostDigits && !text.empty() && text.front() >= '0' && text.front() <= '9'; ++i) {
        number = number * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }
    return number;
}

/// Reads what follows a percent sign.
std::optional<Conversion> ParseConversion(std::string_view text) {
    std::string_view rest = text;
    Conversion conversion;
    conversion.zeroPadded = TakeCharacter(rest, '0');
    conversion.width = TakeNumber(rest);
    if (TakeCharacter(rest, '.')) conversion.precision = TakeNumber(rest);
    if (rest.empty() || std::string_view("dusf").find(rest.front()) == std::string_view::npos) return std::nullopt;
    conversion.kind = rest.front();
    conversion.length = text.size() - rest.size() + 1;
    return conversion;
}

std::string Print(std::int64_t number, const Conversion&) { return fmt::to_string(number); }

std::string Print(double number, const Conversion& conversion) {
    if (conversion.kind == 'f') return fmt::format("{:.{}f}", number, conversion.precision);
    // Most real numbers here began as floats, whose further digits are noise.
    return number == std::trunc(number) ? fmt::format("{:.0f}", number) : fmt::format("{:.7g}", number);
}

std::string Print(std::string_view text, const Conversion&) { return std::string(text); }

std::string Convert(const FormatArgument& argument, const Conversion& conversion) {
    std::string text = std::visit([&](auto value) { return Print(value, conversion); }, argument.value);
    const auto width = static_cast<std::size_t>(conversion.width);
    if (text.size() >= width) return text;
    const bool zeros = conversion.zeroPadded && !std::holds_alternative<std::string_view>(argument.value);
    return text.insert(zeros && text.starts_with('-') ? 1 : 0, width - text.size(), zeros ? '0' : ' ');
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    const FormatArgument* argument = arguments.begin();
    for (std::size_t percent = pattern.find('%'); percent != std::string_view::npos; percent = pattern.find('%')) {
        result += pattern.substr(0, percent);
        pattern.remove_prefix(percent + 1);
        const std::optional<Conversion> conversion = ParseConversion(pattern);
        if (conversion && argument != arguments.end()) {
            result += Convert(*argument++, *conversion);
            pattern.remove_prefix(conversion->length);
        } else {
            result += '%';
            TakeCharacter(pattern, '%');
        }
    }
    result += pattern;
    return result;
}

}  // namespace quartermile
