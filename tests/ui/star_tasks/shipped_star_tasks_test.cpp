/*
 * Checks the shipped star tasks as data: that each can be won by a simulated ride, that together
 * they use every kind of objective and requirement, and that their blueprints suffice. The first
 * test starts a new game for each task, upgrades a suitable bike step by step and races it. The
 * others walk through seasons and slots without riding and collect rewards straight into the
 * profile. New or changed tasks are picked up without edits here, since everything is read from
 * the game data.
 */
#include <set>

#include "game/rewards/star_tasks/star_task_factories.h"
#include "host/engine/format.h"
#include "host/services/game_data.h"
#include "support/star_task_test.h"

namespace quartermile {
namespace {

class ShippedStarTasksTest : public StarTaskTest {
protected:
    static void OwnEverything() {
        const GameData& data = GameData::GetInstance();
        for (const BikeData& bike : data.GetBikes()) GiveBike(bike.bikeId);
        for (const HelmetData& helmet : data.GetHelmets()) Profile().AddHelmet(helmet.helmetId);
        for (const NitroEffectData& trail : data.GetNitroEffects()) Profile().AddNitroEffect(trail.nitroEffectId);
    }

    // Credits blueprints and passes over every other kind of reward, as the callers look at
    // blueprints alone.
    static void Collect(const RewardList& rewards) {
        for (const Reward& reward : rewards.items) {
            if (reward.type == Reward::Type::Blueprint) Profile().AddBlueprint(reward.blueprint);
        }
    }

    /// Raises the lowest subsystem; false when there is none left. `drive` fires whatever nitro the bike has, so a
    /// task that limits nitro is ridden without.
    static bool Upgrade(const BikeId& bike, const StarTask& task) {
        const bool sparesNitro = std::ranges::any_of(task.GetObjectives(), [](const auto& objective) {
            return objective->id == "DontUseNitro" || objective->id == "UseNitroNotMoreThanNTimes";
        });
        upgrades::Levels levels = Profile().GetBike(bike).bikeUpgrades;
        // Changes the local copy and not the profile. With nitro marked as finished, the search
        // for the lowest subsystem passes over it, and the check for a fully upgraded bike does
        // not wait for it.
        if (sparesNitro) levels[upgrades::Subsystem::Nitro] = upgrades::Level::Level6;
        if (LevelHelper::IsAllMax(levels)) return false;
        // Picks the first of the lowest, so the levels rise evenly.
        Profile().UpgradeBikeSubsystem(
            bike, std::ranges::min(upgrades::kSubsystems, {}, [&](auto each) { return levels[each]; }));
        // Equipping again brings the upgrade into the session, whose rating the loop in
        // ExpectWinnable reads.
        Session().EquipBike(bike);
        return true;
    }

    /// Rides the bike that the task asks for, or else its opponent's, upgraded no further than the task recommends.
    void ExpectWinnable(int season, StarTaskSlot slot, int index) {
        // A new game per task, so upgrades and stars from one ride do not help the next.
        Start(Edition::Premium);
        OwnEverything();
        StarCounts stars;
        // Counts the earlier tasks of the slot as done, so the one at this index is the next to be
        // ridden.
        stars[slot] = index;
        StarTask& task = *StarTaskManager::GetInstance().GetSet(season).GetTasks(slot)[index];
        // The opponent's bike comes first as the fallback; a requirement that names a bike
        // replaces it afterwards. In the other order the fallback would win.
        Session().EquipBike(task.track.opponentBike);
        for (const auto& requirement : task.GetRequirements()) requirement->Equip();

        const BikeId bike = Bike();
        const bool needsLead = !task.GetObjectives().empty() && task.GetObjectives()[0]->id.starts_with("WinWithMore");
        // Winning by a lead takes a stronger bike, so the target rank rises by twice the easy
        // quotient. Only the first objective is looked at.
        const int rank = task.rank + (needsLead ? 2 : 0) * Session().bikeRatingDifficultyQuotientEasy;
        // Goes on while the rating is not above the target or the task is still unavailable. It
        // cannot run forever: once nothing is left to upgrade, the assertion fails and leaves this
        // method, and the caller moves on to the next task.
        while (Session().playerBikeRating.rating <= rank ||
               task.CheckAvailability() != StarTaskAvailability::Available) {
            ASSERT_TRUE(Upgrade(bike, task));
        }

        OpenStarTasks(stars, season);
        // Widget names count from 1, so the slot with value 0 is body_task_1.
        TapRace(Format("body_task_%d", static_cast<int>(slot) + 1));
        // Makes sure that the race opened is the one of this task before its result is judged.
        EXPECT_EQ(Session().currentTrack->length, task.track.length);
        Play("drive well");
        const RacerResult& result = Race().playerRaceInfo;
        // One more than the count set up above, so the win was recorded as a star. On failure the
        // message gives the times and speeds needed to rebalance the task.
        EXPECT_EQ(Stars(season).GetCompletedTasksCount(slot), index + 1)
            << Format("%.3f s against %.3f s, %.1f m/s, 100 km/h in %.3f s", result.raceTime,
                      Race().enemy->ratingInfo.time, result.finishSpeed, result.timeTo100KmH.value_or(0));
    }
};

TEST_F(ShippedStarTasksTest, EachCanBeWonOnTheBikeItRecommends) {
    for (int season = 0; season < CareerData::GetInstance().GetSeasonsCount(); ++season) {
        for (const StarTaskSlot slot : kStarTaskSlots) {
            for (int index = 0; index < Stars(season).GetTotalTasksCount(slot); ++index) {
                SCOPED_TRACE(Format("season %d, slot %d, task %d", season, slot, index));
                ExpectWinnable(season, slot, index);
            }
        }
    }
}

TEST_F(ShippedStarTasksTest, BetweenThemTheyUseEveryKindAndNoOther) {
    // Starts with every registered kind; each use strikes one out, and whatever remains is used by
    // no task.
    std::set<std::string> unused;
    for (const auto& kind : StarTaskObjectiveFactory::GetInstance().GetRecords()) unused.insert(kind.id);
    for (const auto& kind : StarTaskRequirementFactory::GetInstance().GetRecords()) unused.insert(kind.id);
    const auto use = [&unused](const std::string& id, const std::string& text) {
        unused.erase(id);
        // A question mark or percent sign in the finished text points to a placeholder that was
        // not filled in.
        EXPECT_EQ(text.find_first_of("?%"), std::string::npos) << text;
        // Matches "1 seconds" but not "21 seconds" or "0.1 seconds", because a digit, point or
        // comma before the 1 makes it part of a longer number.
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("(^|[^0-9.,])1 [a-z]+s($|[^a-z])")))
            << "one, then a plural";
    };
    for (int season = 0; season < CareerData::GetInstance().GetSeasonsCount(); ++season) {
        for (const StarTaskSlot slot : kStarTaskSlots) {
            for (const StarTaskPtr& task : StarTaskManager::GetInstance().GetSet(season).GetTasks(slot)) {
                for (const auto& objective : task->GetObjectives()) use(objective->id, objective->GetObjectiveText());
                for (const auto& requirement : task->GetRequirements()) use(requirement->id, requirement->GetText());
            }
        }
    }
    EXPECT_THAT(unused, testing::IsEmpty());
    // The set cannot reveal an unknown kind, since erasing a missing id does nothing. The log is
    // checked for that instead.
    EXPECT_EQ(CountLogged("Failed to found"), 0);
}

// The premium edition has no other source of blueprints.
TEST_F(ShippedStarTasksTest, WithTheBossesTheyUnlockEveryBike) {
    for (int season = 0; season < CareerData::GetInstance().GetSeasonsCount(); ++season) {
        for (const TrackData& boss : Season(season).bossTracks) Collect(boss.reward);
        // A copy, so counting the stars up below does not touch the profile's progress.
        progress::StarTasks stars = Stars(season);
        // The loop variable is a reference into that copy: each step adds a star, and the drop
        // chance and reward are worked out from the new count. All stars go to one slot, as the
        // loop runs to the sum over the slots.
        for (int& won = stars.completed[StarTaskSlot::Skill]; won < CountAll(stars.total); ++won) {
            // A blueprint counts only when its chance is exactly 1. With anything less the plain
            // reward is taken, so the result does not depend on luck.
            const bool isSure = stars.GetActualBlueprintDropChance() == 1;
            Collect(isSure ? stars.GetActualRewardWithBlueprint() : RewardList{{stars.GetActualReward()}});
        }
    }
    for (const BikeData& bike : GameData::GetInstance().GetBikes()) {
        EXPECT_TRUE(Profile().IsBikeUnlocked(bike.bikeId)) << bike.bikeId;
    }
}

// A player who skips the star tasks has, when a season's star tasks open, each bike that they ask for.
TEST_F(ShippedStarTasksTest, TheBossesAloneUnlockTheBikesThatTheStarTasksAskFor) {
    Start(Edition::Premium);
    OwnEverything();
    for (int season = 0; season < CareerData::GetInstance().GetSeasonsCount(); ++season) {
        // Blueprints add up from season to season, and a season's bosses are collected before its
        // tasks are looked at.
        for (const TrackData& boss : Season(season).bossTracks) Collect(boss.reward);
        for (const StarTaskSlot slot : kStarTaskSlots) {
            for (const StarTaskPtr& task : StarTaskManager::GetInstance().GetSet(season).GetTasks(slot)) {
                // Equipping is how the test learns which bike a task asks for: it is read back
                // from the session on the next line.
                for (const auto& requirement : task->GetRequirements()) requirement->Equip();
                const BikeId& bike = Session().playerBikeId;
                EXPECT_GE(Profile().GetBlueprint(bike).count, GameData::GetInstance().GetBlueprintCostForBike(bike))
                    << Format("season %d: %s", season, bike);
            }
        }
    }
}

}  // namespace
}  // namespace quartermile
