#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace quartermile {

/// One argument of `Format`: a whole number (or enumerator), a real number or a text.
struct FormatArgument {
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number)
        : value(static_cast<std::int64_t>(number)) {}
    template <std::floating_point T>
    FormatArgument(T number) : value(static_cast<double>(number)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills `%d %u %s %f`, with an optional zero-padded width or precision (`%02d`, `%.1f`), and `%%`.
/// Any pattern is safe: an argument of another kind is printed as what it is, a conversion without an argument
/// stays as written, and spare arguments are ignored.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace quartermile
