/*
 * Runs the round named by the first argument, prints its counts and faults, and keeps what replays
 * each fault in a numbered folder. The exit status tells the outcome: success without faults,
 * failure with any, and 2 for wrong arguments.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "console/driver.h"
#include "host/engine/format.h"
#include "host/engine/layout_registry.h"
#include "stress/kept_fault.h"
#include "stress/rounds.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: quartermile_stress freemium|premium|kills|damage|graph|layouts COUNT SEED FOLDER\n"
    "Plays COUNT random actions, kills a saving game COUNT times, feeds it COUNT damaged inputs, or plays the "
    "examples\n"
    "on COUNT changed state graphs, or on COUNT layouts and data files with an element or a key removed.\n"
    "What replays each fault is written to FOLDER.\n";

constexpr int kActionsPerGame = 2500;

/// Weighted by cost: a resealed save and a content file each take a process and a start of the game.
DamageMix MixOf(int inputs) {
    // For 1000 inputs this gives 250 raw saves, 40 resealed saves, 40 content files and 670
    // console lines. The lines take whatever the divisions leave over, so the sum is always the
    // number asked for.
    DamageMix mix{.rawSaves = inputs / 4, .resealedSaves = inputs / 25, .contentFiles = inputs / 25};
    mix.consoleLines = inputs - mix.rawSaves - mix.resealedSaves - mix.contentFiles;
    return mix;
}

void PrintLayouts(const Report& report, bool freemium) {
    Options options{.skipTutorials = true};
    options.constants.SetFreemium(freemium);
    options.constants.VERSION_HAS_CHEATS = true;
    const Driver driver(options);

    std::string reached;
    std::string missed;
    // Each name is added with a space before it, so counting the spaces below counts the names, as
    // long as no name has a space in it.
    for (const LayoutCreator& creator : LayoutRegistry::GetInstance().GetCreators()) {
        (report.layoutsReached.contains(creator.GetLayoutName()) ? reached : missed) += " " + creator.GetLayoutName();
    }
    std::cout << "layouts reached (" << std::ranges::count(reached, ' ') << "):" << reached << '\n'
              << "layouts never reached (" << std::ranges::count(missed, ' ') << "):" << missed << '\n';
}

int Run(std::string_view round, int count, std::uint64_t seed, const fs::path& folder) {
    Report report;
    if (round == "kills") {
        report = KillWhileSaving(seed, count);
    } else if (round == "damage") {
        report = FeedDamagedInputs(seed, MixOf(count));
    } else if (round == "graph") {
        report = SweepStateGraph(seed, static_cast<std::size_t>(count), {});
    } else if (round == "layouts") {
        report = SweepVariants(LayoutAndDataVariants(), seed, static_cast<std::size_t>(count), {});
    } else {
        // Rounded up to whole games: 6000 actions make 3 games of 2500, while 100 actions make a
        // single game of 100.
        const int games = (count + kActionsPerGame - 1) / kActionsPerGame;
        report = PlayAtRandom(round == "freemium", seed, games, std::min(count, kActionsPerGame));
        PrintLayouts(report, round == "freemium");
    }

    for (const auto& [what, times] : report.counts) std::cout << what << ": " << times << '\n';
    std::cout << "faults: " << report.faults.size() << '\n';
    int number = 0;
    for (const Fault& fault : report.faults) {
        // The number goes up with each fault, which gives folders such as damage-1 and damage-2.
        // KeepFault empties its folder first, so a fault of the same number from an earlier run is
        // replaced.
        std::cout << "\nFAULT " << fault.problem << KeepFault(fault, folder / Format("%s-%d", round, ++number)) << '\n';
    }
    return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool IsNumber(const std::string& word) {
    // At most nine digits, so the largest number, 999999999, fits an int and stoi cannot overflow.
    return !word.empty() && word.size() < 10 && word.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace
}  // namespace quartermile

int main(int argc, char** argv) {
    using namespace quartermile;
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::set<std::string> rounds{"freemium", "premium", "kills", "damage", "graph", "layouts"};
    // The number of words is tested first, because the tests after it read words that might not be
    // there.
    if (words.size() != 4 || !rounds.contains(words[0]) || !IsNumber(words[1]) || !IsNumber(words[2])) {
        std::cerr << kUsage;
        return 2;
    }
    return Run(words[0], std::stoi(words[1]), std::stoull(words[2]), words[3]);
}
