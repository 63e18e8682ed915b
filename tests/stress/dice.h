#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace quartermile {

/// Chance that is apart from the game's own, and the same on any standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    std::size_t Below(std::size_t bound) { return generator_() % bound; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    template <class Range>
    auto Pick(const Range& choices) {
        return *std::next(std::begin(choices), static_cast<std::ptrdiff_t>(Below(std::size(choices))));
    }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace quartermile
