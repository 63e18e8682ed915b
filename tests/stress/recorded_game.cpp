/*
 * Keeps the journal a script that can be replayed: the options come first, then each command as it
 * is about to run, and a refused one is taken out again.
 */
#include "stress/recorded_game.h"

#include <fstream>

#include "console/commands.h"
#include "console/console.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

std::string OptionsLine(const Options& options) {
    const BuildConstants& constants = options.constants;
    // The seed is read without a test, so it must be set.
    std::string line = Format("# options: --edition %s --seed %s",
                              constants.VERSION_IS_FREEMIUM ? "freemium" : "premium", std::to_string(*options.seed));
    if (options.skipTutorials) line += " --skip-tutorials";
    // Each switch is written even at its default, so the replay does not lean on defaults. One
    // that `DrawOptions` changes must be listed here too, or the replay would run another build.
    const std::pair<std::string_view, bool> switches[] = {
        {"IS_DLC_LOADED", constants.dlcPreinstalled},   {"ONLINE_MODE", constants.ONLINE_MODE},
        {"USE_DLC_MANAGER", constants.USE_DLC_MANAGER}, {"USE_QAZ_ANDROID_WRAPPER", constants.USE_QAZ_ANDROID_WRAPPER},
        {"USE_ZOT_PHD", constants.USE_ZOT_PHD},         {"VERSION_HAS_CHEATS", constants.VERSION_HAS_CHEATS}};
    for (const auto& [name, isOn] : switches) line += Format(" --define %s=%d", name, isOn ? 1 : 0);
    return line;
}

Options Recorded(Journal& journal, Options options) {
    journal.Add(OptionsLine(options));
    options.onAssertionFailed = ChildProcess::Refuse;
    return options;
}

}  // namespace

std::filesystem::path ExamplesFolder() {
    return std::filesystem::path(DefaultContentDirectory()).parent_path() / "examples";
}

// The options are recorded while the driver's argument is made, so a game that dies in its
// constructor still leaves them.
RecordedGame::RecordedGame(Journal& journal, Options options)
    : journal_(journal), driver_(Recorded(journal, std::move(options))) {}

std::optional<std::string> RecordedGame::Try(std::string_view line) {
    const std::string command = CommandOf(line, Build().VERSION_IS_FREEMIUM);
    // A line without a command counts as accepted but is not recorded.
    if (command.empty()) return std::nullopt;

    ChildProcess::ShowSignOfLife();
    // As it was written, so that the script replays its escapes.
    journal_.Add(line);
    // The line is already in the journal, so a crash in here leaves it as the last one. Only a
    // `CommandError` takes it out.
    try {
        RunCommand(driver_, command);
        return std::nullopt;
    } catch (const CommandError& error) {
        journal_.DropLastLine();
        return error.what();
    }
}

void RecordedGame::Run(std::string_view line) {
    // The refused line is no longer in the script, so the message quotes it.
    if (const auto refusal = Try(line)) ChildProcess::Fail(Format("\"%s\" is refused: %s", line, *refusal));
}

void RecordedGame::PlayExample(std::string_view fileName) {
    std::ifstream example(ExamplesFolder() / fileName);
    for (std::string line; std::getline(example, line);) {
        if (Try(line)) return;
    }
}

}  // namespace quartermile
