/*
 * Formats a duration as clock text, counting a negative one as zero.
 */
#include "host/services/gasoline_manager.h"

#include <algorithm>

#include "host/engine/format.h"

namespace quartermile {

std::string TimeSpan::ToString() const {
    const int total = std::max(seconds, 0);
    const int minutes = total / 60;
    if (minutes < 60) return Format("%d:%02d", minutes, total % 60);
    // 3845 seconds make 64 minutes, hence 1:04:05.
    return Format("%d:%02d:%02d", minutes / 60, minutes % 60, total % 60);
}

}  // namespace quartermile
