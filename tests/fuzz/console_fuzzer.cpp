// A line typed at the console, in a game with cheats that has reached the lobby: run, or refused with a reason.
// A game takes many lines before a new one starts, as starting costs more than most lines; when the process dies, it
// prints the lines that its game was given, which replay the fault.

#include <iostream>
#include <sstream>

#include <sanitizer/common_interface_defs.h>

#include "console/console.h"
#include "console/driver.h"
#include "fuzz_support.h"

using namespace quartermile;

namespace {

constexpr int kLinesPerGame = 100;

std::vector<std::string> givenLines;

void PrintGivenLines() {
    std::cerr << "The game was started with --seed 1 --skip-tutorials --cheats, and given these lines:\n";
    for (const std::string& line : givenLines) std::cerr << line << '\n';
    std::cerr << std::flush;
}

std::unique_ptr<Driver> StartGame() {
    Options options{.seed = 1, .skipTutorials = true};
    options.constants.VERSION_HAS_CHEATS = true;
    options.onAssertionFailed = [](const std::string&) { PrintGivenLines(); };
    givenLines.clear();
    return std::make_unique<Driver>(options);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_set_death_callback(PrintGivenLines);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<Driver> driver;
    const std::string_view line = BytesOf(data, size);
    if (line.find('\n') != std::string_view::npos) return -1;

    if (givenLines.size() == kLinesPerGame) driver.reset();
    if (!driver) driver = StartGame();
    givenLines.emplace_back(line);
    std::istringstream input{std::string(line)};
    std::ostringstream output;
    Console(*driver, output, output).RunInput(input, false);
    return 0;
}
