/*
 * Feeds damaged console lines, raw saves, resealed saves and content files to the game, and
 * gathers counts and faults in one report. A DamageRound keeps its dice, the last good save and a
 * scratch copy of the content from one input to the next. Whatever plays the game does so in a
 * child, whose journal and exit status tell how it went; raw saves are decoded right here. A good
 * save has to be played before a save of either kind can be damaged.
 */
#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "headless/saves/save_file.h"
#include "host/engine/content_error.h"
#include "host/engine/format.h"
#include "stress/damage.h"
#include "stress/random_player.h"
#include "stress/recorded_game.h"
#include "stress/rounds.h"
#include "stress/watchman.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;

constexpr int kLinesPerGame = 1000;
constexpr int kInputsPerGoodSave = 100;
constexpr int kActionsForAGoodSave = 150;
constexpr int kActionsOnATour = 40;
constexpr RandomPlayer::Habits kBusyHabits{.outside = 20, .cheat = 20};
constexpr std::string_view kSetAsideMark = "# the save was set aside";

/// In order, and relative to `folder`.
std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // A directory is walked in no set order, so without the sort one seed could pick different
    // files on different machines.
    std::ranges::sort(files);
    return files;
}

Options DrawOptions(Dice& dice) {
    // The game's own seed is fixed; what differs from draw to draw is the edition, each half of
    // the time.
    Options options{.seed = 1, .skipTutorials = true};
    options.constants.SetFreemium(dice.OneIn(2));
    return options;
}

/// Makes use of what was loaded: plays an example as far as it goes, and then on at random.
void Tour(RecordedGame& game, Dice& dice, void (*check)(const Status&)) {
    game.PlayExample(dice.Pick(ListFiles(ExamplesFolder())));
    RandomPlayer player(dice, {});
    for (int action = 0; action < kActionsOnATour; ++action) {
        // The check sees the status before each action, beginning with the one that the example
        // left behind.
        const Status status = game.GetDriver().GetStatus();
        check(status);
        game.Try(player.ChooseAction(status));
    }
}

class DamageRound {
public:
    explicit DamageRound(std::uint64_t seed) : dice_(seed) {}

    void FeedConsoleLines(int count) {
        Options options = DrawOptions(dice_);
        options.constants.VERSION_HAS_CHEATS = true;
        const auto ending = RunChild({}, [&](Journal& journal, Dice& dice) {
            RecordedGame game(journal, options);
            RandomPlayer player(dice, kBusyHabits);
            for (int number = 0; number < count; ++number) {
                std::string line = player.ChooseAction(game.GetDriver().GetStatus());
                // One line in eight is also played undamaged first, so that the game moves on and
                // the damage meets more than its opening state.
                if (dice.OneIn(8)) game.Try(line);
                if (dice.OneIn(10)) line = dice.Pick({"status", "show", "taps", "help", "slide a/b 0.5", "drive well"});
                if (game.Try(DamageLine(line, dice)) == "") ChildProcess::Fail("a line is refused without a reason");
            }
        });
        // Counted only when the child ended well; a fault leaves the lines of its whole batch out
        // of the count.
        if (ending.status == 0) report_.counts["console lines"] += count;
    }

    /// Plays a game at random, for the save that the next inputs are made of.
    void PlayForAGoodSave() {
        const TemporaryFolder folder;
        // Kept without the cheats and the save folder, which only the child's copy gets.
        // FeedResealedSave starts from these options, so a save is loaded in the edition that
        // wrote it.
        goodSaveOptions_ = DrawOptions(dice_);
        RunChild({}, [&](Journal& journal, Dice& dice) {
            Options options = goodSaveOptions_;
            options.constants.VERSION_HAS_CHEATS = true;
            options.saveDirectory = folder.GetPath();
            RecordedGame game(journal, options);
            RandomPlayer player(dice, kBusyHabits);
            for (int action = 0; action < kActionsForAGoodSave; ++action) {
                game.Try(player.ChooseAction(game.GetDriver().GetStatus()));
            }
        });
        goodSave_ = folder.Read(kSaveName);
    }

    void FeedRawSave() {
        const std::string damaged = DamageBytes(goodSave_, dice_);
        try {
            DecodeSave(damaged, "profile.sav");
            // The damage may leave the bytes as they were, so a save that decodes is a fault only
            // if it differs from the good one. Only a ContentError counts as a refusal; another
            // exception would leave the method.
            if (damaged != goodSave_)
                report_.faults.push_back({"damage goes unnoticed", "", {{"save/profile.sav", damaged}}});
            ++report_.counts["raw saves: unharmed"];
        } catch (const ContentError&) {
            ++report_.counts["raw saves: refused"];
        }
    }

    void FeedResealedSave() {
        // Drops what comes before the first line break, damages the JSON after it and encodes the
        // result anew, so that the damage lies in the values and not in the encoding. The good
        // save must hold a line break: without one, substr throws.
        const std::string damaged = EncodeSave(Json::parse(DamageJson(goodSave_.substr(goodSave_.find('\n')), dice_)));
        const TemporaryFolder folder;
        folder.Write(kSaveName, damaged);
        folder.Write(kPreviousSaveName, goodSave_);
        Options options = goodSaveOptions_;
        options.saveDirectory = folder.GetPath();

        const auto ending = RunChild({{"save/profile.sav", damaged}}, [&](Journal& journal, Dice& dice) {
            RecordedGame game(journal, options);
            World& world = game.GetDriver().GetWorld();
            // The child reports back through its journal and its status alone, so it leaves this
            // mark for the count below.
            if (!world.notices.empty()) return journal.Add(kSetAsideMark);
            Tour(game, dice, CheckWhatThePlayerSees);
            game.Run("restart");
            CheckNotices(world);
        });
        if (ending.status != 0) return;
        ++report_.counts[lastScript_.find(kSetAsideMark) == std::string::npos ? "resealed saves: played"
                                                                              : "resealed saves: refused"];
    }

    void FeedContentFile() {
        if (contentFiles_.empty()) {
            content_.CopyShippedContent();
            contentFiles_ = ListFiles(content_.GetPath());
        }
        // The data files are few, and have the most ways to be wrong.
        const std::string_view folder = dice_.Pick({"data/", "data/", "data/", "states/", "layouts/", ""});
        std::string file;
        // Draws again until the file lies in the drawn folder; a folder without files would keep
        // this going for ever.
        do {
            file = dice_.Pick(contentFiles_);
        } while (!file.starts_with(folder));

        const std::string good = content_.Read(file);
        // One in eight has its bytes damaged, whatever its kind. Of the others, a file not ending
        // in .xml is taken for JSON.
        const std::string damaged = dice_.OneIn(8)           ? DamageBytes(good, dice_)
                                    : file.ends_with(".xml") ? DamageXml(good, dice_)
                                                             : DamageJson(good, dice_);
        Options options = DrawOptions(dice_);
        options.contentDirectory = content_.GetPath();
        content_.Write(file, damaged);
        const auto play = [&](Journal& journal, Dice& dice) {
            RecordedGame game(journal, options);
            Tour(game, dice, [](const Status&) {});
        };
        const auto ending = RunChild({{"content/" + file, damaged}}, play, ChildProcess::kRefused);
        // Every input shares this copy of the content, so the good text goes back before the next
        // one. RunChild has waited for the child by then, so the child cannot read the restored
        // file by mistake.
        content_.Write(file, good);
        if (ending.status == 0) ++report_.counts["content files: played"];
        if (ending.status == ChildProcess::kRefused) ++report_.counts["content files: refused"];
    }

    const Report& GetReport() const { return report_; }

private:
    /// Notes a fault unless the child ends well or with `allowedStatus`.
    ChildProcess::Ending RunChild(std::map<std::string, std::string> files,
                                  const std::function<void(Journal&, Dice&)>& run, int allowedStatus = 0) {
        // Each child has its own dice, seeded by one draw. However many draws the child makes, the
        // inputs after it stay the same for a given seed.
        Dice dice(dice_.Below(SIZE_MAX));
        ChildProcess child([&](Journal& journal) { run(journal, dice); });
        ChildProcess::Ending ending = child.Wait();
        lastScript_ = child.GetJournal().GetText();
        if (ending.status != 0 && ending.status != allowedStatus) {
            report_.faults.push_back({ending.errors, lastScript_, std::move(files)});
        }
        return ending;
    }

    Dice dice_;
    Report report_;
    std::string lastScript_;
    std::string goodSave_;
    Options goodSaveOptions_;
    TemporaryFolder content_;
    std::vector<std::string> contentFiles_;
};

}  // namespace

Report FeedDamagedInputs(std::uint64_t seed, const DamageMix& mix) {
    DamageRound round(seed);
    for (int left = mix.consoleLines; left > 0; left -= kLinesPerGame) {
        round.FeedConsoleLines(std::min(left, kLinesPerGame));
    }
    // The good save is replaced every 100 inputs, but only as far as the resealed saves go. With
    // 2500 raw and 400 resealed saves, games are played at inputs 0, 100, 200, 300 and 400, and
    // the later raw saves all damage the last one. Input 0 passes the test even when no resealed
    // saves are asked for.
    for (int input = 0; input < std::max(mix.rawSaves, mix.resealedSaves); ++input) {
        if (input <= mix.resealedSaves && input % kInputsPerGoodSave == 0) round.PlayForAGoodSave();
        if (input < mix.rawSaves) round.FeedRawSave();
        if (input < mix.resealedSaves) round.FeedResealedSave();
    }
    for (int input = 0; input < mix.contentFiles; ++input) round.FeedContentFile();
    return round.GetReport();
}

}  // namespace quartermile
