#pragma once

#include <cstdint>
#include <memory>

#include "host/engine/host.h"

namespace quartermile {

/// The one source of chance, so that a seed replays a game exactly, on any standard library.
class RandomSource final : public Service<RandomSource> {
public:
    explicit RandomSource(std::uint64_t seed);
    ~RandomSource() override;

    std::uint64_t Next();

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

namespace MathHelpers {

template <class T>
constexpr T Lerp(const T& from, const T& to, float progress) {
    return from + (to - from) * progress;
}

/// Limits `value` to 0..1; what is not a number becomes 0.
float Clamp01(float value);
/// `part / whole`, or 0 when `whole` is 0.
float Ratio(float part, float whole);
/// Equality within the rounding of a few operations.
bool Equals(float a, float b);
/// -1, 0 or 1.
float Sign(float value);
float ToRadians(float degrees);

/// Uniform in [from, to); `from` when the range is empty.
int RandomIntRange(int from, int to);
float RandomFloatRange(float from, float to);

}  // namespace MathHelpers
}  // namespace quartermile
