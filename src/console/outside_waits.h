#pragma once

#include <string_view>
#include <vector>

namespace quartermile {

/// An `outside` command, with its arguments, that gives what the game waits for from the world.
struct OutsideWait {
    std::string_view command;
    std::string_view caption;
};

/// The waits that are open now, as the stand-ins hold them pending.
std::vector<OutsideWait> OpenOutsideWaits();

}  // namespace quartermile
