/*
 * Both kinds of failure end in one routine that tells the running host's handler, prints the
 * message and aborts; only `AssertionFailed` puts file and line in front.
 */
#include "host/engine/assertion.h"

#include <cstdlib>
#include <iostream>

#include "host/engine/format.h"
#include "host/engine/host.h"

namespace quartermile {

namespace {

[[noreturn]] void Stop(const std::string& message) {
    // The handler comes first, since nothing runs after the abort.
    if (Host::IsRunning() && Host::Current().onAssertionFailed) Host::Current().onAssertionFailed(message);
    std::cerr << message << std::endl;
    std::abort();
}

}  // namespace

void AssertionFailed(std::string_view problem, std::source_location where) {
    Stop(Format("%s:%u: assertion failed: %s", where.file_name(), where.line(), problem));
}

void ContentFailed(std::string_view problem) { Stop(std::string(problem)); }

}  // namespace quartermile
