#pragma once

// Read first in every file, through the precompiled header.
#include <version>

// libstdc++ before 13 calls its own deprecated std::get_temporary_buffer inside std::stable_sort, and clang warns of
// that in every file that sorts stably. Its <algorithm> is read here with that warning off inside it alone.
#if defined(__clang__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 13
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma clang diagnostic pop
#else
#include <algorithm>
#endif
