#pragma once

#include <array>
#include <cstddef>

namespace quartermile {

/// One value for each of the `kCount` enumerators of `Enum`, which count from 0.
template <class Enum, std::size_t kCount, class T>
struct EnumArray {
    T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
    const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    bool operator==(const EnumArray&) const = default;

    std::array<T, kCount> values{};
};

}  // namespace quartermile
