// A line typed at the console, in a game with cheats that has just reached the lobby: run, or refused with a reason.
// A line that moves the game on is followed by a new game, so that each line meets the same one.

#include <sstream>

#include "console/console.h"
#include "console/driver.h"
#include "fuzz_support.h"
#include "host/engine/format.h"

using namespace quartermile;

namespace {

std::unique_ptr<Driver> StartGame() {
    Options options{.seed = 1, .skipTutorials = true};
    options.constants.VERSION_HAS_CHEATS = true;
    return std::make_unique<Driver>(options);
}

/// What a line may change that the next line would notice.
std::string Summary(const Status& status) {
    std::string summary = status.state;
    for (const std::string& layout : status.layouts) summary += " " + layout;
    return summary + Format(" %d %d %d %d %d", status.soft, status.hard, status.market, status.level, status.prestige);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<Driver> driver = StartGame();
    static const std::string start = Summary(driver->GetStatus());

    const std::string_view line = BytesOf(data, size);
    if (line.find('\n') != std::string_view::npos) return -1;

    std::istringstream input{std::string(line)};
    std::ostringstream output;
    Console(*driver, output, output).RunInput(input, false);
    if (Summary(driver->GetStatus()) != start) {
        driver.reset();
        driver = StartGame();
    }
    return 0;
}
