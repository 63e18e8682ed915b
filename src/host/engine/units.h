/*
 * Conversion factors between the units of time, length and speed, held as compile-time floats.
 */
#pragma once

namespace quartermile {

inline constexpr float kMillisecondsPerSecond = 1000;
inline constexpr float kMetresPerKilometre = 1000;
inline constexpr float kMetresPerMile = 1609.34f;
inline constexpr float kKmHPerMetreASecond = 3.6f;

}  // namespace quartermile
