#pragma once

// Once GCC 12 has inlined the standard library into an optimised build, it warns of faults that no value can cause.
// Each pair of lines goes around a statement that it warns about so, and names what it warns of; every other
// statement keeps those warnings.
#if defined(__GNUC__) && !defined(__clang__)
// A string built of a literal and another string: GCC sees a copy of more bytes than memory can hold, out of bounds
// and onto itself.
#define QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN                                           \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"") \
        _Pragma("GCC diagnostic ignored \"-Wrestrict\"") _Pragma("GCC diagnostic ignored \"-Warray-bounds\"")
// A std::variant or an aggregate copied or moved whole: GCC sees a read of a member that the source has not set.
#define QUARTERMILE_GCC_FALSE_UNINITIALIZED_WARNING_BEGIN \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define QUARTERMILE_GCC_FALSE_WARNING_END _Pragma("GCC diagnostic pop")
#else
#define QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN
#define QUARTERMILE_GCC_FALSE_UNINITIALIZED_WARNING_BEGIN
#define QUARTERMILE_GCC_FALSE_WARNING_END
#endif
