/*
 * Checks how achievements are created, counted, claimed, saved and validated. Most tests dispatch
 * game or race events, or change the profile, and then read the value of the live achievement that
 * listens for them. Others build achievements straight from savings or from a made-up definition,
 * which allows exact numbers. The last tests restart the game, replace the profile or edit the
 * content to check what survives and what is refused.
 */
#include <algorithm>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/rewards/achievements/achievement_factory.h"
#include "headless/host_events.h"
#include "headless/saves/save_manager.h"
#include "host/engine/content_error.h"
#include "host/engine/project_database.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/purchase_events.h"
#include "host/services/race_event.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using Quality = GearBox::ShiftQuality;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> IdsOf(const Achievements& achievements) {
    std::vector<std::string> ids;
    for (const auto& achievement : achievements) ids.push_back(achievement->id);
    return ids;
}

// Searches the manager's current set on every call, so it also finds the right object after a
// restart or a replaced profile. An unknown id trips the assertion instead of dereferencing the
// end.
Achievement& Live(std::string_view id) {
    const Achievements& all = AchievementManager::GetInstance().GetAchievements();
    const auto found = std::ranges::find(all, id, &Achievement::id);
    Assert(found != all.end(), "no such achievement");
    return **found;
}

int ValueOf(std::string_view id) { return Live(id).GetCurrentValue(); }

using AchievementSetTest = EditionTest;
IN_BOTH_EDITIONS(AchievementSetTest);

TEST_P(AchievementSetTest, ANewPlayerHasEveryKindOfTheEditionAndNothingToClaim) {
    Start();
    std::vector<std::string> expected{"AddBikes",
                                      "CompleteSeason",
                                      "CollectStars",
                                      "ReachPrestigeLevel",
                                      "EarnCredits",
                                      "GetHelmets",
                                      "GetNitroTrails",
                                      "WinRaceWithAllPerfectShifts",
                                      "BreakRecordOnQuarterMile",
                                      "BreakRecordOnHalfMile",
                                      "PerformExtremeNitro"};
    // Position 1 puts the extra kind right after AddBikes. The order matters, because whole id
    // lists are compared.
    if (IsFreemium()) expected.insert(expected.begin() + 1, "CompletelyUpgradeBikes");

    EXPECT_EQ(IdsOf(AchievementManager::GetInstance().GetAchievements()), expected);
    // Empty savings must give the same set in the same order as a new profile.
    EXPECT_EQ(IdsOf(CreateAchievementsFromSavings({})), expected);
    EXPECT_FALSE(AchievementManager::GetInstance().ThereAreAchievementsToClaim());
}

class AchievementTest : public GameTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(AchievementTest, SavingsKeepTheirOrderAndTwoKindsPreferTheProfile) {
    // EarnCredits keeps its saved status, value and level. The id without a matching kind is
    // dropped with a log line, and the saved 40 of the other two gives way to the bikes and level
    // of the profile.
    const Achievements built = CreateAchievementsFromSavings({{"EarnCredits", AchievementStatus::Completed, 7, 2},
                                                              {"Retired"},
                                                              {.id = "AddBikes", .currentValue = 40},
                                                              {.id = "ReachPrestigeLevel", .currentValue = 40}});

    ASSERT_THAT(IdsOf(built), ElementsAre("EarnCredits", "AddBikes", "ReachPrestigeLevel"));
    EXPECT_EQ(built[0]->GetStatus(), AchievementStatus::Completed);
    EXPECT_EQ(built[0]->GetCurrentValue(), 7);
    EXPECT_EQ(built[0]->GetCurrentLevel(), 2);
    EXPECT_EQ(built[1]->GetCurrentValue(), std::ssize(Profile().GetBikeIds()));
    EXPECT_EQ(built[2]->GetCurrentValue(), Profile().GetPlayerLevel());
    EXPECT_EQ(CountLogged("Failed to find achievement for saving with ID: Retired"), 1);
}

TEST_F(AchievementTest, EachKindCountsItsOwnEventsOfTheGame) {
    Game& game = Game::GetInstance();
    game.Dispatch(BikePurchasedEvent{});
    game.Dispatch(HelmetPurchasedEvent{});
    game.Dispatch(NitroEffectPurchasedEvent{});
    game.Dispatch(NitroEffectPurchasedEvent{});
    // A single event carrying 2 gives the value 3 below, so this value is not a count of events.
    game.Dispatch(SeasonCompletedEvent{2});
    Hosted<RewardEvents>().Dispatch(NitroActivatedEvent{.extreme = true});
    Hosted<RewardEvents>().Dispatch(NitroActivatedEvent{.extreme = false});
    // Only this amount counts as earned. The refund of 40, the 100 spent and the hard currency
    // leave the value at 250.
    Profile().AddSoftCurrency(250);
    Profile().AddSoftCurrency(40, Credit::Refund);
    Profile().RemoveSoftCurrency(100);
    Profile().AddHardCurrency(5);
    Profile().IncreasePrestige(1000);

    // One purchase gives 2 because the count does not start from zero for a player who already
    // owns a bike.
    EXPECT_EQ(ValueOf("AddBikes"), 2);
    EXPECT_EQ(ValueOf("GetHelmets"), 1);
    EXPECT_EQ(ValueOf("GetNitroTrails"), 2);
    EXPECT_EQ(ValueOf("CompleteSeason"), 3);
    EXPECT_EQ(ValueOf("PerformExtremeNitro"), 1);
    EXPECT_EQ(ValueOf("EarnCredits"), 250);
    EXPECT_GT(Profile().GetPlayerLevel(), 1);
    EXPECT_EQ(ValueOf("ReachPrestigeLevel"), Profile().GetPlayerLevel());

    // The value is already 250, so adding the largest int would overflow. It must stop at the
    // maximum instead.
    game.Dispatch(CurrencyAmountChangedEvent{Reward::Type::SoftCurrency, std::numeric_limits<int>::max()});
    EXPECT_EQ(ValueOf("EarnCredits"), std::numeric_limits<int>::max());

    Live("GetHelmets").Unsubscribe(Hosted<RewardEvents>());
    game.Dispatch(HelmetPurchasedEvent{});
    EXPECT_EQ(ValueOf("GetHelmets"), 1);
}

TEST_F(AchievementTest, OnlyTheLastUpgradeOfABikeCountsAsCompletingIt) {
    const BikeId bike = Session().playerBikeId;
    for (const upgrades::Subsystem subsystem : upgrades::kSubsystems) {
        while (Profile().GetBike(bike).bikeUpgrades[subsystem] != upgrades::Level::Level6) {
            // Checked before every single upgrade, so the value may move only after the last step
            // of the last subsystem.
            EXPECT_EQ(ValueOf("CompletelyUpgradeBikes"), 0);
            // The profile is upgraded before the event goes out, so a listener that looks at the
            // bike finds the new level.
            const upgrades::Level level = Profile().UpgradeBikeSubsystem(bike, subsystem)[subsystem];
            Game::GetInstance().Dispatch(SubsystemUpgradedEvent{subsystem, level, bike});
        }
    }
    EXPECT_EQ(ValueOf("CompletelyUpgradeBikes"), 1);
}

TEST_F(AchievementTest, AFlawlessRaceIsAWinWithPerfectShiftsUpAndNoOthers) {
    struct Case {
        const char* name;
        std::vector<GearBoxShiftBeginEvent> shifts;
        bool won;
        int gain;
    };
    // The launch from gear 0 is not judged: a late one spoils nothing, but a perfect one alone is
    // not enough. An early shift down is ignored too, while one merely good shift up, or a lost
    // race, costs the gain.
    const Case cases[]{
        {"one good shift", {{1, 2, Quality::Perfect}, {2, 3, Quality::Good}, {3, 4, Quality::Perfect}}, true, 0},
        {"late launch", {{0, 1, Quality::Late}, {1, 2, Quality::Perfect}}, true, 1},
        {"launch alone", {{0, 1, Quality::Perfect}}, true, 0},
        {"shift down", {{1, 2, Quality::Perfect}, {2, 1, Quality::Early}, {1, 2, Quality::Perfect}}, true, 1},
        {"lost", {{1, 2, Quality::Perfect}}, false, 0},
    };
    RewardEvents& events = Hosted<RewardEvents>();
    for (const Case& race : cases) {
        // The value adds up over the cases, so each is measured by its difference.
        const int before = ValueOf("WinRaceWithAllPerfectShifts");
        // Each case must start with a clean slate. If the good shift of the first case lingered,
        // the second would miss its gain.
        events.Dispatch(CountdownStateChangedEvent{});
        // The loop variable is a modifiable copy, so nothing done to the event can change the
        // table.
        for (GearBoxShiftBeginEvent shift : race.shifts) events.Dispatch(shift);
        // Must be set before the finish event is built from the same race info.
        Race().playerRaceInfo.isWinner = race.won;
        events.Dispatch(PlayerFinishedEvent{Race().playerRaceInfo});
        EXPECT_EQ(ValueOf("WinRaceWithAllPerfectShifts") - before, race.gain) << race.name;
    }
}

TEST_F(AchievementTest, ARecordIsKeptInMillisecondsAndShowsTheTimeToBeat) {
    Achievement& quarter = Live("BreakRecordOnQuarterMile");
    const int half = ValueOf("BreakRecordOnHalfMile");
    // For a record the end value is a time in milliseconds, and lower is better: reaching it or
    // going below completes the level.
    const int target = quarter.GetCurrentLevelRecord().endValue;
    const auto ride = [](int milliseconds) {
        // The event carries seconds, so 12345 goes out as 12.345 and has to come back as the same
        // whole number of milliseconds.
        Game::GetInstance().Dispatch(BestRaceTimeUpdatedEvent{static_cast<float>(milliseconds) / 1000, true});
    };

    // One millisecond too slow is still stored as the value, yet the bar stays at 0, since a
    // record has no partial progress.
    ride(target + 1);
    EXPECT_EQ(quarter.GetCurrentValue(), target + 1);
    EXPECT_EQ(quarter.GetProgressValue(), 0);
    EXPECT_EQ(quarter.GetStatus(), AchievementStatus::InProgress);
    // The text shows the target, not the player's time, cut to tenths: 12345 gives 12 and 345 /
    // 100 = 3, so "12.3 s".
    EXPECT_EQ(quarter.GetProgressText(), Format("%d.%d s", target / 1000, target % 1000 / 100));

    ride(target);
    EXPECT_EQ(quarter.GetProgressValue(), 1);
    EXPECT_EQ(quarter.GetStatus(), AchievementStatus::Completed);
    // The flag in the event selects the distance, so the other record must not move.
    EXPECT_EQ(ValueOf("BreakRecordOnHalfMile"), half);
}

TEST_F(AchievementTest, TheBarOfACountStaysBetweenEmptyAndFull) {
    struct Case {
        double start, end;
        int value;
        float bar;
    };
    // From 5 to 10, a value of 7 fills (7 - 5) / (10 - 5) = 0.4. Values of 12 and 2 are held at 1
    // and 0, and a level of no length counts as full rather than dividing by zero.
    for (const auto& [start, end, value, bar] : {Case{5, 10, 7, 0.4f}, {5, 10, 12, 1}, {5, 10, 2, 0}, {5, 5, 5, 1}}) {
        // Five equal levels, because a definition with any other number is refused.
        const std::vector levels(5, Definition("level", {{"Start", start}, {"End", end}, {"Coins", 1.0}}));
        const std::string none;
        const Definition definition("test",
                                    {{"Name", none}, {"Description", none}, {"Icon", none}, {"Levels", levels}});
        const auto achievement = AchievementFactory::GetInstance()
                                     .Find("GetHelmets")
                                     ->create("GetHelmets", definition, AchievementStatus::InProgress, value, 0);

        EXPECT_FLOAT_EQ(achievement->GetProgressValue(), bar) << value << " of " << start << ".." << end;
        // Unlike the bar, the text is not limited and ignores the start: 12 of 10 reads "12/10".
        EXPECT_EQ(achievement->GetProgressText(), Format("%d/%d", value, static_cast<int>(end)));
    }
}

TEST_F(AchievementTest, EachReachedLevelIsClaimedOnceAlsoAcrossARestart) {
    // Claiming before the goal is reached must change nothing.
    Live("GetHelmets").SetAsClaimed();
    EXPECT_EQ(Live("GetHelmets").GetCurrentLevel(), 0);

    // Levels count from 0, so this value meets the goals of the first two at once. Each still
    // needs its own claim: one before the restart, one after it.
    Live("GetHelmets").SetCurrentValue(Live("GetHelmets").GetLevelRecord(1).endValue);
    EXPECT_TRUE(AchievementManager::GetInstance().ThereAreAchievementsToClaim());
    Live("GetHelmets").SetAsClaimed();
    Play("restart");

    // Looked up only now, as a reference taken before the restart might not outlive it.
    Achievement& helmets = Live("GetHelmets");
    EXPECT_EQ(helmets.GetCurrentLevel(), 1);
    EXPECT_EQ(helmets.GetStatus(), AchievementStatus::Completed);
    helmets.SetAsClaimed();
    EXPECT_EQ(helmets.GetStatus(), AchievementStatus::InProgress);

    helmets.SetCurrentValue(helmets.GetLevelRecord(Achievement::kFinalLevel).endValue);
    // The claim above led to level 2, so three claims finish levels 2, 3 and 4, and the remaining
    // two must have no effect.
    for (int attempt = 0; attempt < 5; ++attempt) helmets.SetAsClaimed();
    Play("restart");
    EXPECT_EQ(Live("GetHelmets").GetCurrentLevel(), Achievement::kFinalLevel);
    EXPECT_EQ(Live("GetHelmets").GetStatus(), AchievementStatus::Claimed);
    EXPECT_FALSE(AchievementManager::GetInstance().ThereAreAchievementsToClaim());
}

TEST_F(AchievementTest, AReplacedProfileBringsItsOwnAchievementsUnlessTheyAreDamaged) {
    SaveManager& saves = Hosted<SaveManager>();
    Profile().AddSoftCurrency(10);
    // This snapshot holds 10 earned credits, while the live profile goes on to 110.
    const Json earlier = saves.ExportProfile();
    Profile().AddSoftCurrency(100);

    Json beyondTheLastLevel = earlier;
    // With five levels counted from 0, the last valid one is 4.
    beyondTheLastLevel["achievements"][0]["level"] = 5;
    Json savedTwice = earlier;
    savedTwice["achievements"].push_back(earlier["achievements"][0]);
    for (const Json& damaged : {beyondTheLastLevel, savedTwice}) {
        EXPECT_THROW(saves.ReplaceProfile(DataReader(damaged, "cloud")), ContentError);
        // Still 110, so a refused profile must leave the running achievements untouched.
        EXPECT_EQ(ValueOf("EarnCredits"), 110);
    }

    saves.ReplaceProfile(DataReader(earlier, "cloud"));
    Profile().AddSoftCurrency(1);
    // 10 from the snapshot plus 1. A result of 111 would mean the old achievement survived, and 12
    // that the event was heard twice.
    EXPECT_EQ(ValueOf("EarnCredits"), 11);
}

TEST_F(AchievementTest, LevelsThatAreMissingOrDoNotGoOnStopTheStart) {
    const TemporaryFolder content;
    content.CopyShippedContent();
    constexpr std::string_view kFile = "data/definitions/achievements.json";
    const Json shipped = Json::parse(content.Read(kFile));
    // Start() reads its content from the copy, so the edits below never touch the shipped files.
    options_.contentDirectory = content.GetPath();

    const struct {
        std::string achievement;
        std::function<void(Json& levels)> edit;
        std::string error;
    } cases[] = {
        {"AddBikes", [](Json& levels) { levels.erase(4); }, "AddBikes.Levels: expected 5 levels"},
        {"GetHelmets",
         [](Json& levels) {
             // An End equal to the one before is already refused: counts must strictly rise,
             // whereas the times of a record must strictly fall.
             levels[3] = {{"Start", 0}, {"End", levels[2]["End"]}, {"Coins", 1}};
         },
         "GetHelmets.Levels[3].End: expected a value above the End of the level before"},
        {"BreakRecordOnQuarterMile", [](Json& levels) { levels[1]["End"] = levels[0]["End"].get<int>() + 1; },
         "BreakRecordOnQuarterMile.Levels[1].End: expected a value below the End of the level before"},
        {"CompleteSeason", [](Json& levels) { levels[4]["End"] = levels[4]["End"].get<int>() + 1; },
         "CompleteSeason.Levels[4].End: the career has only 5 seasons"},
    };
    for (const auto& [achievement, edit, error] : cases) {
        // Each case edits a fresh copy, so only its own fault can cause the error.
        Json definitions = shipped;
        // Indexing with a string looks up a key, not a JSON pointer, so the slashes belong to the
        // definition's name.
        edit(definitions["/achievements/" + achievement]["Levels"]);
        content.Write(kFile, definitions.dump());
        EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<ContentError>(HasSubstr(error)));
    }
}

}  // namespace
}  // namespace quartermile
