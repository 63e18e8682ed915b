/*
 * Plays the example scripts in both editions with one collector hooked into every look-up, and
 * fails if any look-up falls under no declared need. Each script's first line is turned into
 * options before its driver is made, and a script meant for the other edition is skipped.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/console.h"
#include "support/game_test.h"
#include "support/look_ups.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;

/// The options of an example's first line that the examples use, on the console's defaults.
std::optional<Options> OptionsOf(const std::string& firstLine, Edition edition) {
    Options options;
    // Without a colon, find gives npos, and adding 1 wraps it to 0, so the whole line is read.
    std::istringstream words(firstLine.substr(firstLine.find(':') + 1));
    for (std::string word; words >> word;) {
        std::string value;
        // A line with "--edition premium" gives false against true in the freemium run and is
        // skipped there. A line that names no edition runs in both.
        if (word == "--edition" && words >> value && (value == "freemium") != (edition == Edition::Freemium)) {
            return std::nullopt;
        }
        if (word == "--seed" && words >> value) options.seed = std::stoull(value);
        if (word == "--skip-tutorials") options.skipTutorials = true;
        if (word == "--cheats") options.constants.VERSION_HAS_CHEATS = true;
        // Other definitions have their value consumed here and change nothing.
        if (word == "--define" && words >> value && value == "IS_DLC_LOADED=0")
            options.constants.dlcPreinstalled = false;
    }
    options.constants.SetFreemium(edition == Edition::Freemium);
    return options;
}

using BindingsTest = EditionTest;
IN_BOTH_EDITIONS(BindingsTest);

TEST_P(BindingsTest, EveryWidgetThatTheExamplesLookUpWasCheckedAtTheStart) {
    // The declared needs and the code's look-ups cannot drift apart unnoticed: each look-up in play falls under a need.
    UncheckedLookUps unchecked;
    const fs::path examples = fs::path(DefaultContentDirectory()).parent_path() / "examples";
    // The order of the entries is unspecified, which does not matter to the report, as the
    // collector sorts by owner and path.
    for (const auto& entry : fs::directory_iterator(examples)) {
        std::ifstream script(entry.path());
        std::string firstLine;
        std::getline(script, firstLine);
        std::optional<Options> options = OptionsOf(firstLine, GetParam());
        if (!options) continue;
        // The hook keeps a pointer to the collector, which therefore lives outside the loop and
        // outlasts each driver.
        options->onWidgetLookUp = unchecked.Hook();
        Driver driver(*options);
        std::ostringstream out;
        // The first line was already consumed for the options, so the script is rewound to run
        // from its start.
        script.seekg(0);
        EXPECT_TRUE(Console(driver, out, out).RunScript(script, entry.path().filename().string())) << out.str();
    }
    const std::string needs = unchecked.GetNeedsToDeclare();
    if (!needs.empty()) ADD_FAILURE() << "these look-ups fall under no need:\n" << needs;
}

}  // namespace
}  // namespace quartermile
