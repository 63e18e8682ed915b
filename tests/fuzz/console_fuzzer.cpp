// A line typed at the console, in a game with cheats that has reached the lobby: run, or refused with a reason; and
// all that it prints is harmless to a terminal.
// A game takes many lines before a new one starts, as starting costs more than most lines; when the process dies, it
// prints the lines that its game was given, which replay the fault.

#include <cwchar>
#include <iostream>
#include <sstream>

#include <locale.h>
#include <sanitizer/common_interface_defs.h>

#include "console/arguments.h"
#include "console/console.h"
#include "console/driver.h"
#include "fuzz_support.h"
#include "host/engine/assertion.h"
#include "host/engine/layout_registry.h"
#include "host/services/build_constants.h"

using namespace quartermile;

namespace {

constexpr int kLinesPerGame = 100;
constexpr double kLongestWait = 10;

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

/// Whether the line only runs frames for long: a wait of more than a few seconds, or an "until" for a layout that does
/// not exist, which waits two minutes before it is refused. Such lines would take most of the time and reach little
/// that a short wait does not; the stress rounds wait for long.
bool WaitsLong(std::string_view line) {
    const std::string text = CommandOf(line, Build().VERSION_IS_FREEMIUM);
    Arguments arguments(text);
    try {
        const std::string_view command = arguments.Word("a command");
        if (command == "wait") return arguments.Number("SECONDS", 0, 1e9) > kLongestWait;
        if (command != "until") return false;
        const std::string_view name = arguments.Rest("LAYOUT");
        const auto& creators = LayoutRegistry::GetInstance().GetCreators();
        return std::ranges::find(creators, name, &LayoutCreator::GetLayoutName) == creators.end();
    } catch (const CommandError&) {
        return false;
    }
}

/// Whether the C library reads the text as UTF-8 without a control character of C0, DEL or C1, but line breaks and
/// tabs. Its decoder also takes sequences past U+10FFFF, which UTF-8 does not allow.
bool IsPrintable(std::string_view text) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    Assert(utf8 != nullptr, "there is no locale C.UTF-8");
    const locale_t before = uselocale(utf8);
    std::mbstate_t state{};
    bool printable = true;
    for (std::size_t at = 0; printable && at < text.size();) {
        wchar_t character = 0;
        const std::size_t length = std::mbrtowc(&character, text.data() + at, text.size() - at, &state);
        const bool isControl = character < 0x20 || (character >= 0x7f && character < 0xa0);
        printable = length != 0 && length <= text.size() - at && character <= 0x10ffff &&
                    (!isControl || character == L'\n' || character == L'\t');
        at += length;
    }
    uselocale(before);
    return printable;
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
    if (WaitsLong(line)) return -1;

    givenLines.emplace_back(line);
    std::istringstream input{std::string(line)};
    std::ostringstream output;
    // With the echo and the screen after each line, as a player at a terminal sees them.
    Console(*driver, output, output, true).RunInput(input, false);
    Assert(output.str().find("error: \n") == std::string::npos, "a line is refused without a reason");
    Assert(IsPrintable(output.str()), "the console prints a control character or bytes that are not UTF-8");
    return 0;
}
