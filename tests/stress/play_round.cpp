/*
 * Plays seeded random games, each in a child process of its own, and gathers what they did into
 * one report. The child draws its options and its player from one stream of dice, then runs a
 * command, rereads the status and has it checked, until its actions are spent. The parent waits
 * for the child to end before it reads the journal, and gets its counts and the layouts reached
 * from the lines of that script.
 */
#include <sstream>

#include "host/engine/format.h"
#include "stress/random_player.h"
#include "stress/recorded_game.h"
#include "stress/rounds.h"
#include "stress/watchman.h"

namespace quartermile {
namespace {

constexpr std::string_view kReachedMark = "# reached ";

bool IsAdvanced(std::uint64_t seed) { return seed % 2 == 1; }

Options DrawOptions(bool freemium, std::uint64_t seed, Dice& dice) {
    // An even seed stops at the left operand: no die is thrown, and the tutorials stay.
    Options options{.seed = seed, .skipTutorials = IsAdvanced(seed) && dice.OneIn(2)};
    BuildConstants& constants = options.constants;
    constants.SetFreemium(freemium);
    // Seeds 1 to 4 give off, on, on, off, while the lowest bit picks the advanced profile, so the
    // four pairings all come up.
    constants.VERSION_HAS_CHEATS = seed / 2 % 2 == 1;
    for (bool* isOn : {&constants.dlcPreinstalled, &constants.ONLINE_MODE, &constants.USE_DLC_MANAGER,
                       &constants.USE_QAZ_ANDROID_WRAPPER, &constants.USE_ZOT_PHD}) {
        if (dice.OneIn(5)) *isOn = !*isOn;
    }
    return options;
}

/// By console commands alone, so that the script needs no save beside it.
void AdvanceProfile(RecordedGame& game, Dice& dice) {
    if (Build().VERSION_HAS_CHEATS) {
        for (const char* cheat : {"Unlock next season", "Unlock Seasons", "Obtain All Bikes", "Upgrade All Bikes",
                                  "Add 10 levels", "Add 1000000 SC", "Add 10000 HC", "Add 1000 BMC"}) {
            if (dice.OneIn(2)) game.Try(Format("cheat %s", cheat));
        }
        return;
    }
    for (const char* line : {"back", "outside conflict cloud", "tap prof_remote_btn", "tap continue_btn", "wait 3",
                             "outside gift soft 900000 Enjoy", "tap ok_btn", "outside gift hard 9000 Enjoy",
                             "tap ok_btn", "outside chest gift", "outside chest race_large"}) {
        game.Try(line);
    }
}

void PlayOneGame(Journal& journal, bool freemium, std::uint64_t seed, int actions) {
    // The editions get different streams: seed 3 gives 6 for premium and 7 for freemium. The
    // options, the profile and the player share this stream, so a draw added or left out shifts
    // all that follows it.
    Dice dice(seed * 2 + freemium);
    const Options options = DrawOptions(freemium, seed, dice);
    RecordedGame game(journal, options);
    if (IsAdvanced(seed) && !options.skipTutorials) game.PlayExample("first-steps.play");
    if (IsAdvanced(seed)) AdvanceProfile(game, dice);

    RandomPlayer player(dice, RandomPlayer::Habits::Draw(dice));
    std::set<std::string> reached;
    Status status = game.GetDriver().GetStatus();
    Watchman watchman(status);
    while (actions > 0) {
        // The last action is a restart, so even a player who never chose one has its balances
        // compared across a restart.
        const std::string action = actions == 1              ? "restart"
                                   : watchman.WantsAWayOut() ? player.ChooseWayOut(status)
                                                             : player.ChooseAction(status);
        if (!action.starts_with("outside")) {
            game.Run(action);
        } else if (game.Try(action)) {
            // A refused event costs no action and skips the checks below.
            continue;
        }
        --actions;

        status = game.GetDriver().GetStatus();
        for (const std::string& layout : status.layouts) {
            if (reached.insert(layout).second) journal.Add(Format("%s%s", kReachedMark, layout));
        }
        CheckNotices(game.GetDriver().GetWorld());
        watchman.Look(action, status);
    }
}

}  // namespace

Report PlayAtRandom(bool freemium, std::uint64_t firstSeed, int games, int actionsPerGame) {
    Report report;
    for (std::uint64_t seed = firstSeed; games-- > 0; ++seed) {
        ChildProcess child([&](Journal& journal) { PlayOneGame(journal, freemium, seed, actionsPerGame); });
        const ChildProcess::Ending ending = child.Wait();
        const std::string script(child.GetJournal().GetText());
        if (ending.status != 0) report.faults.push_back({ending.errors, script});

        ++report.counts["games"];
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(kReachedMark)) report.layoutsReached.insert(line.substr(kReachedMark.size()));
            if (line.starts_with('#')) continue;
            ++report.counts["actions"];
            // "tap ok_btn" counts under "actions" and "actions: tap", and "back", having no space,
            // is taken whole. The lines that advanced the profile count too, so the sum may exceed
            // `actionsPerGame`.
            ++report.counts["actions: " + line.substr(0, line.find(' '))];
        }
    }
    return report;
}

}  // namespace quartermile
