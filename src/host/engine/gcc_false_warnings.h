#pragma once

// Once GCC 12 has inlined the standard library into an optimised build, it warns of faults that no value can cause:
// a string's insert or append that would overflow or overlap, and a member that the copy or move of a std::variant
// or of an aggregate would read uninitialised. These two lines go around each statement that it warns about so, and
// every other statement keeps those warnings.
#if defined(__GNUC__) && !defined(__clang__)
#define QUARTERMILE_GCC_FALSE_WARNINGS_BEGIN                                                                       \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Warray-bounds\"")                            \
        _Pragma("GCC diagnostic ignored \"-Wrestrict\"") _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"") \
            _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define QUARTERMILE_GCC_FALSE_WARNINGS_END _Pragma("GCC diagnostic pop")
#else
#define QUARTERMILE_GCC_FALSE_WARNINGS_BEGIN
#define QUARTERMILE_GCC_FALSE_WARNINGS_END
#endif
