/*
 * Runs a save manager against real files in a temporary folder. A small game of three integer
 * sections changes and flushes them, and a test then reads the raw files back or starts another
 * game on the same folder to see what is restored. A game restores in its constructor, so a
 * damaged file has to be in place before that. It also holds its folder, which is why games here
 * usually end, by scope or as temporaries, before the next one starts.
 */
#include "headless/saves/save_manager.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "headless/saves/folder_lock.h"
#include "headless/saves/save_file.h"
#include "headless/world.h"
#include "host/engine/content_error.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Counter final : SaveSection {
    void Reset() override { value = 0; }
    void Load(const DataReader& data) override { value = data.Int(); }
    Json Save() const override { return value; }

    // Neither Reset() nor the values saved here give -1, so a section that the restore passed over
    // would stand out.
    int value = -1;
};

/// One run of a game that has three numbers to save.
struct SmallGame {
    explicit SmallGame(const TemporaryFolder& folder) : SmallGame(SaveStorage::InFolder(folder.GetPath())) {}

    // The sections are added before Restore(), which hands them their saved values. The manager
    // sees later changes to the counters themselves, so a test sets a value directly and then has
    // to mark the change.
    explicit SmallGame(std::unique_ptr<SaveStorage> storage) : world{std::move(storage)} {
        saves.Add("coins", coins);
        saves.Add("cards", cards);
        saves.Add("lessons", lessons, SavePolicy::Always);
        saves.Restore();
    }

    void Change(Counter& counter, int value) {
        counter.value = value;
        saves.MarkChanged();
    }

    void SaveCoins(int value) {
        Change(coins, value);
        saves.Flush();
    }

    World world;
    SaveManager saves{world};
    Counter coins;
    Counter cards;
    Counter lessons;
};

class SaveManagerTest : public testing::Test {
protected:
    /// Leaves a save of 2 coins, and one of 1 before it.
    void SaveTwice() {
        SmallGame game(folder_);
        game.SaveCoins(1);
        game.SaveCoins(2);
    }

    fs::path PathOf(std::string_view name) const { return folder_.GetPath() / name; }

    TemporaryFolder folder_;
};

struct Damage {
    std::string bytes;
    std::string complaint;
};

std::vector<Damage> Damages() {
    // The last "777777" is in the number, and turning its first digit into 9 gives 977777: the
    // same length and still a number, so the contents look right and it is the checksum that has
    // to notice.
    const std::string whole = EncodeSave({{"coins", 777777}});
    return {
        {"", "damaged"},
        {whole.substr(0, 20), "damaged"},
        {whole.substr(0, whole.size() - 1), "damaged"},
        {std::string(whole).replace(whole.rfind("777777"), 1, "9"), "damaged"},
        {EncodeSave({{"coins", 7}}, kSaveVersion + 1), "newer version"},
        {EncodeSave({{"coins", 7}, {"cards", -7}}), "cards"},
        {EncodeSave(Json::array()), "expected an object"},
    };
}

TEST_F(SaveManagerTest, EachDamagedSaveIsSetAsideAndTheOneBeforeIsUsed) {
    const std::vector<Damage> damages = Damages();
    for (const Damage& damage : damages) {
        SaveTwice();
        folder_.Write(kSaveName, damage.bytes);

        {
            const SmallGame recovered(folder_);
            EXPECT_EQ(recovered.coins.value, 1);
            EXPECT_THAT(recovered.world.notices,
                        ElementsAre(AllOf(HasSubstr(damage.complaint), HasSubstr("set-aside"))));
        }
        const SmallGame next(folder_);
        EXPECT_EQ(next.coins.value, 1);
        EXPECT_THAT(next.world.notices, IsEmpty());
    }
    // Checked after the loop, so a later set-aside file that overwrote an earlier one would be
    // found. The numbers run from 1 in the order of the damages.
    for (int number = 1; const Damage& damage : damages) {
        EXPECT_EQ(folder_.Read("profile.set-aside-" + std::to_string(number++) + ".sav"), damage.bytes);
    }
}

TEST_F(SaveManagerTest, WithNoGoodSaveBeforeItEveryStartIsRefusedAndNothingIsTouched) {
    for (const bool hasPrevious : {false, true}) {
        if (hasPrevious) folder_.Write(kPreviousSaveName, "rubbish");
        for (const Damage& damage : Damages()) {
            folder_.Write(kSaveName, damage.bytes);
            const auto start = [&] { SmallGame game(folder_); };
            EXPECT_THAT(start, ThrowsMessage<SaveError>(HasSubstr(damage.complaint)));
            EXPECT_THAT(start, ThrowsMessage<SaveError>(HasSubstr(PathOf(kSaveName).string())));
            EXPECT_EQ(folder_.Read(kSaveName), damage.bytes);
        }
    }
}

/// A folder in which another game plays after this one has chosen its save, and before this one holds the folder.
class PlayedInMeanwhile final : public SaveStorage {
public:
    PlayedInMeanwhile(const TemporaryFolder& folder, std::function<void()> otherGame)
        : folder_(InFolderOnceHeld(folder.GetPath())), otherGame_(std::move(otherGame)) {}

    std::optional<std::string> Read(std::string_view name) const override { return folder_->Read(name); }
    void Write(std::string_view name, std::string_view bytes) override { folder_->Write(name, bytes); }
    void Rename(std::string_view from, std::string_view to) override { folder_->Rename(from, to); }
    std::string Describe(std::string_view name) const override { return folder_->Describe(name); }
    bool IsHeld() const override { return folder_->IsHeld(); }

    // The other game has to finish first, since two games cannot hold one folder. By the time the
    // real hold is taken, what this game chose from its earlier reads may be out of date.
    std::optional<std::string> Hold() override {
        otherGame_();
        return folder_->Hold();
    }

private:
    std::unique_ptr<SaveStorage> folder_;
    std::function<void()> otherGame_;
};

TEST_F(SaveManagerTest, TheSaveIsChosenAgainOnceTheFolderIsHeld) {
    SaveTwice();
    const auto startWhile = [&](const std::function<void()>& otherGame) {
        return SmallGame(std::make_unique<PlayedInMeanwhile>(folder_, otherGame)).coins.value;
    };
    // This game first finds 2. The other one restores 2, saves 5 and leaves 2 as the save before,
    // so a choice that was not made again would give 2 here.
    EXPECT_EQ(startWhile([&] { SmallGame(folder_).SaveCoins(5); }), 5) << "what the other game saved is not lost";
    EXPECT_EQ(startWhile([&] { fs::remove(PathOf(kSaveName)); }), 2) << "a save gone meanwhile leaves the one before";
}

TEST_F(SaveManagerTest, AMissingSaveFallsBackAndADamagedBackupIsNotOverwritten) {
    SaveTwice();
    fs::remove(PathOf(kSaveName));
    EXPECT_EQ(SmallGame(folder_).coins.value, 1);

    folder_.Write(kPreviousSaveName, "rubbish");
    SmallGame(folder_).SaveCoins(5);
    EXPECT_EQ(folder_.Read("profile.set-aside-1.sav"), "rubbish");
}

TEST_F(SaveManagerTest, KilledWhileSavingTheGameRestartsFromAWholeSave) {
    for (int round = 0; round < 10; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves its loop; the alarm's default action kills it after 500
            // microseconds in the first round and 6800 in the last, so that death falls at
            // different points of the saving.
            SmallGame game(folder_);
            ::ualarm(500 + 700 * round, 0);
            // Both sections get the same number before one flush, so a save that mixed two flushes
            // would show as unequal values. Death before the first save leaves 0 and 0.
            for (;;) game.SaveCoins(++game.cards.value);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGALRM);

        const SmallGame game(folder_);
        EXPECT_EQ(game.coins.value, game.cards.value);
        EXPECT_THAT(game.world.notices, IsEmpty());
    }
}

TEST_F(SaveManagerTest, NothingIsWrittenWhenNothingChanged) {
    SaveTwice();
    SmallGame game(folder_);
    // With the file gone, a write would show as its return. Marking a change to 2 when 2 is what
    // was restored must not cause one.
    fs::remove(PathOf(kSaveName));

    game.saves.Flush();
    game.SaveCoins(2);

    EXPECT_FALSE(fs::exists(PathOf(kSaveName)));
}

TEST_F(SaveManagerTest, WhileSavingIsOffOnlyTheAlwaysSectionsMoveOn) {
    SmallGame game(folder_);
    game.Change(game.coins, 1);
    // Switching off fixes the profile as it is now, with 1 coin, though the test has not flushed
    // yet. The later flush writes that 1 beside the new lesson, and not the 2.
    game.saves.SetProfileSavingEnabled(false);
    game.Change(game.lessons, 1);
    game.SaveCoins(2);
    // What the next start would find; it cannot start while this game holds the folder.
    const auto saved = [&](const char* key) { return DecodeSave(folder_.Read(kSaveName), "save")[key].Int(); };
    EXPECT_EQ(saved("coins"), 1);
    EXPECT_EQ(saved("lessons"), 1);

    game.saves.SetProfileSavingEnabled(true);
    game.saves.Flush();
    EXPECT_EQ(saved("coins"), 2);
}

TEST_F(SaveManagerTest, AFailedWriteIsReportedOnceAndMadeGoodByTheNext) {
    SmallGame game(folder_);
    game.SaveCoins(1);
    fs::remove_all(folder_.GetPath());

    game.Change(game.cards, 9);
    game.saves.Flush();
    game.saves.Flush();
    EXPECT_THAT(game.world.notices, ElementsAre(HasSubstr("could not be saved")));

    fs::create_directory(folder_.GetPath());
    // Coins are 1 already, so the 9 cards that the failed save left behind are what this one has
    // to write.
    game.SaveCoins(1);
    EXPECT_EQ(SmallGame(folder_).cards.value, 9);
}

TEST_F(SaveManagerTest, AFolderThatCannotBeWrittenIsRefusedAtOnce) {
    folder_.Write("file", "");
    fs::create_directories(PathOf("blocked/writing.tmp"));
    // A plain file, a folder below a plain file, and a folder in which a directory already has the
    // name "writing.tmp".
    for (const char* name : {"file", "file/saves", "blocked"}) {
        EXPECT_THAT([&] { SaveStorage::InFolder(PathOf(name)); }, ThrowsMessage<SaveError>(HasSubstr(name)));
    }
}

/// How this process has the file open: `O_RDONLY`, `O_WRONLY` or `O_RDWR`; none when it has not.
std::optional<int> AccessTo(const fs::path& file) {
    for (const fs::directory_entry& open : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // The form with an error code returns false for a descriptor that leads to no file, such
        // as a pipe, where the other form would throw.
        if (!fs::equivalent(open.path(), file, error)) continue;
        std::ifstream info("/proc/self/fdinfo/" + open.path().filename().string());
        for (std::string key, value; info >> key >> value;) {
            // The value is octal: for "0100002" the mask keeps 2, which is O_RDWR.
            if (key == "flags:") return std::stoi(value, nullptr, 8) & O_ACCMODE;
        }
    }
    return std::nullopt;
}

TEST_F(SaveManagerTest, TheFolderIsHeldThroughItsLockFileOpenForWriting) {
    // Where the system makes the lock of a whole file from a lock on its bytes, as on NFS, only a writer can hold it.
    const std::unique_ptr<SaveStorage> storage = SaveStorage::InFolder(PathOf("new/saves"));
    EXPECT_EQ(AccessTo(PathOf("new/saves") / kFolderLockName), O_RDWR);
}

TEST_F(SaveManagerTest, AnUnknownSectionIsCarriedAlong) {
    folder_.Write(kSaveName, EncodeSave({{"medals", 4}}));
    SmallGame(folder_).SaveCoins(1);
    EXPECT_EQ(DecodeSave(folder_.Read(kSaveName), "save")["medals"].Int(), 4);
}

TEST_F(SaveManagerTest, TheProfileIsReplacedWholeOrNotAtAll) {
    SmallGame game(folder_);
    game.Change(game.lessons, 3);
    game.Change(game.cards, 2);
    game.Change(game.coins, 1);

    // The 50 coins are valid and the cards are not. The 1 coin exported afterwards shows that a
    // good section is not kept when another one fails.
    EXPECT_THROW(game.saves.ReplaceProfile({Json{{"coins", 50}, {"cards", "many"}}, "cloud"}), ContentError);
    EXPECT_EQ(game.saves.ExportProfile(), (Json{{"coins", 1}, {"cards", 2}}));

    // The download has no cards, so they go back to 0 by Reset(); lessons are no part of the
    // profile, so 3 stays and 8 is ignored. The test reads both files without a flush: the call
    // itself saves, and the replaced profile becomes the save before.
    game.saves.ReplaceProfile({Json{{"coins", 50}, {"lessons", 8}}, "cloud"});
    EXPECT_EQ(DecodeSave(folder_.Read(kSaveName), "save").GetJson(),
              (Json{{"coins", 50}, {"cards", 0}, {"lessons", 3}}));
    EXPECT_EQ(DecodeSave(folder_.Read(kPreviousSaveName), "save")["coins"].Int(), 1);
}

}  // namespace
}  // namespace quartermile
