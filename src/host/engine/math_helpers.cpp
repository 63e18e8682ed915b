/*
 * Float helpers that settle zero divisors and rounding in one place, and random ranges drawn from
 * a seeded 64-bit Mersenne Twister. A range takes one number from the shared `RandomSource`, or
 * none when it is empty, so adding or reordering calls changes what a seed replays.
 */
#include "host/engine/math_helpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quartermile {

struct RandomSource::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

RandomSource::RandomSource(std::uint64_t seed) : generator_(std::make_unique<Generator>(seed)) {}

RandomSource::~RandomSource() = default;

std::uint64_t RandomSource::Next() { return (*generator_)(); }

namespace MathHelpers {

float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

float Ratio(float part, float whole) { return whole == 0 ? 0 : part / whole; }

// The tolerance is 1e-5 up to 1 and grows with the smaller value above it: near 1000 it is 0.01.
// The plain comparison lets equal infinities pass, whose difference is not a number.
bool Equals(float a, float b) {
    constexpr float kTolerance = 1e-5f;
    return a == b || std::abs(a - b) <= kTolerance * std::max(1.0f, std::min(std::abs(a), std::abs(b)));
}

float Sign(float value) { return static_cast<float>((value > 0) - (value < 0)); }

float ToRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }

// The standard distributions differ between libraries, so the ranges are mapped here.

int RandomIntRange(int from, int to) {
    if (to <= from) return from;
    // The bias of the remainder is below one in four thousand million.
    const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
    // Worked in 64 bits, since the span of two ints can exceed an int.
    return static_cast<int>(from + static_cast<std::int64_t>(RandomSource::GetInstance().Next() % span));
}

float RandomFloatRange(float from, float to) {
    if (!(from < to)) return from;
    // The top 53 bits fill a double exactly, so this stays below 1.
    const double unit = static_cast<double>(RandomSource::GetInstance().Next() >> 11) * 0x1p-53;
    const auto value = static_cast<float>(from + (double{to} - from) * unit);
    // Rounding to float may land on `to`, which the range excludes.
    return std::min(value, std::nextafter(to, from));
}

}  // namespace MathHelpers
}  // namespace quartermile
