/*
 * Hands lines to the sink of the current `Log` service.
 */
#include "host/engine/log.h"

namespace quartermile {

void Log::Write(std::string_view line) const {
    if (sink_) sink_(line);
}

void WriteLog(std::string_view line) { Log::GetInstance().Write(line); }

}  // namespace quartermile
