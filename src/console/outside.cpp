#include "console/outside.h"

#include "console/arguments.h"
#include "console/command_error.h"
#include "console/driver.h"
#include "headless/headless_game.h"
#include "headless/headless_host.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/services/chest_generator.h"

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

std::string GiveChest(Driver&, Arguments& arguments) {
    const std::string rule(arguments.Word("RULE"));
    arguments.End();
    const ChestPtr chest = ChestGenerator::GetInstance().GenerateChest(rule);
    if (!chest) throw CommandError("there is no chest rule \"" + rule + "\"");
    HostedProfile().AddChest(*chest);
    return "";
}

constexpr Command kOutsideCommands[] = {
    {"time", "SECONDS", "so much time passes at once, as while the device sleeps", PassTime},
    {"offline", "", "the connection drops", SetConnection<false>},
    {"online", "", "the connection returns", SetConnection<true>},
    {"chest", "RULE", "a chest of that rule, such as gift, is sent to the player's inventory", GiveChest},
};

}  // namespace

std::span<const Command> OutsideCommands() { return kOutsideCommands; }

}  // namespace quartermile
