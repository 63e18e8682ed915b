#include "console/outside.h"

#include "console/arguments.h"
#include "console/driver.h"
#include "headless/headless_game.h"
#include "headless/headless_host.h"

namespace quartermile {
namespace {

constexpr double kYear = 365 * 24 * 3600;

std::string PassTime(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Number("SECONDS", 0, kYear);
    arguments.End();
    driver.GetHost().SkipTime(seconds);
    return "";
}

template <bool kConnected>
std::string SetConnection(Driver&, Arguments& arguments) {
    arguments.End();
    Hosted<HeadlessGame>().SetConnected(kConnected);
    return "";
}

constexpr Command kOutsideCommands[] = {
    {"time", "SECONDS", "so much time passes at once, as while the device sleeps", PassTime},
    {"offline", "", "the connection drops", SetConnection<false>},
    {"online", "", "the connection returns", SetConnection<true>},
};

}  // namespace

std::span<const Command> OutsideCommands() { return kOutsideCommands; }

}  // namespace quartermile
