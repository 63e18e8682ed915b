#pragma once

#include <functional>
#include <string_view>

#include "host/engine/format.h"
#include "host/engine/host.h"

namespace quartermile {

class Log final : public Service<Log> {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// Without a sink the lines are dropped.
    explicit Log(Sink sink = {}) : sink_(std::move(sink)) {}

    bool IsRead() const { return static_cast<bool>(sink_); }
    void Write(std::string_view line) const;

private:
    Sink sink_;
};

/// A flag as the log spells it.
inline const char* FlagText(bool flag) { return flag ? "true" : "false"; }

void WriteLog(std::string_view line);

/// Writes `Format(pattern, arguments...)`, and spares the formatting when nobody reads the log.
template <class First, class... Rest>
void WriteLog(std::string_view pattern, const First& first, const Rest&... rest) {
    if (Log::GetInstance().IsRead()) WriteLog(Format(pattern, first, rest...));
}

}  // namespace quartermile
