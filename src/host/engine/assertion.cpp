#include "host/engine/assertion.h"

#include <cstdlib>
#include <iostream>

#include "host/engine/format.h"
#include "host/engine/host.h"

namespace quartermile {

void AssertionFailed(std::string_view problem, std::source_location where) {
    const std::string message = Format("%s:%u: assertion failed: %s", where.file_name(), where.line(), problem);
    if (Host::IsRunning() && Host::Current().onAssertionFailed) Host::Current().onAssertionFailed(message);
    std::cerr << message << std::endl;
    std::abort();
}

}  // namespace quartermile
