/*
 * Kills a child at random moments while it saves, and lets the next child check what was left. All
 * children use one save folder, and the last balance in a child's journal is handed to its
 * successor as the least that must be there.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "console/driver.h"
#include "host/engine/format.h"
#include "host/services/player_profile.h"
#include "stress/child_process.h"
#include "stress/dice.h"
#include "stress/rounds.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

constexpr std::size_t kLongestLifeMicroseconds = 20'000;

/// Checks the save that it starts from, and then saves one coin more in every frame, noting each balance once it is
/// saved. The kill may have come between a save and its note.
[[noreturn]] void SaveForEver(Journal& journal, const Options& options, std::optional<int> lastNoted) {
    Driver driver(options);
    for (const std::string& notice : driver.GetWorld().notices) ChildProcess::Fail(notice);
    const int coins = Profile().GetSoftCurrency();
    // With 7 noted last, 7 and 8 are both right, since 8 may have been saved and not yet noted; 6
    // or 9 is a fault.
    if (lastNoted && coins != *lastNoted && coins != *lastNoted + 1) {
        ChildProcess::Fail(Format("a save is lost\n%d coins were saved, and %d are there", *lastNoted, coins));
    }
    while (true) {
        journal.Add(std::to_string(Profile().GetSoftCurrency()));
        Profile().AddSoftCurrency(1);
        driver.RunFrames(1);
    }
}

int LastNumberOf(std::string_view lines) {
    // Takes off the final line break, so that rfind meets the one before the last line: "6\n7\n"
    // gives 7. For a single line, npos + 1 is 0, the start. The text must not be empty.
    lines.remove_suffix(1);
    return std::stoi(std::string(lines.substr(lines.rfind('\n') + 1)));
}

}  // namespace

Report KillWhileSaving(std::uint64_t seed, int kills) {
    Dice dice(seed);
    const TemporaryFolder folder;
    const Options options{.saveDirectory = folder.GetPath(), .seed = seed, .skipTutorials = true};

    Report report;
    std::optional<int> lastNoted;
    // One start more than there are kills, to check what the last one left.
    for (int start = 0; start <= kills; ++start) {
        ChildProcess child([&](Journal& journal) { SaveForEver(journal, options, lastNoted); });
        // The first note shows that the child's check of the save has passed. Waiting for it keeps
        // a slow start out of the random lifetime, and gives LastNumberOf a line to read.
        while (child.GetJournal().GetText().empty() && child.IsRunning()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(kLongestLifeMicroseconds)));
        // Has to be asked before the kill. SaveForEver never returns, so a child that is already
        // gone ended through a failure.
        const bool wasRunning = child.IsRunning();
        child.Kill();
        const ChildProcess::Ending ending = child.Wait();
        if (!wasRunning) {
            report.faults.push_back({.problem = ending.errors,
                                     .files = {{"save/profile.sav", folder.Read("profile.sav")},
                                               {"save/profile.previous.sav", folder.Read("profile.previous.sav")}}});
            break;
        }

        const std::string_view notes = child.GetJournal().GetText();
        lastNoted = LastNumberOf(notes);
        report.counts["starts from a whole save after a kill"] = start;
        // The first note is the balance found at the start, not a new save.
        report.counts["saves"] += static_cast<int>(std::ranges::count(notes, '\n')) - 1;
        report.counts["kills that left a half-written file"] += exists(folder.GetPath() / "writing.tmp");
    }
    return report;
}

}  // namespace quartermile
