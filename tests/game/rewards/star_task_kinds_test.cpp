/*
 * Checks each kind of star task objective and requirement, from its definition to its verdict.
 * Objectives are fed events or read the finished race, while requirements look at what the player
 * owns and has equipped and can equip it themselves. The last two tests cover bad content:
 * building a set directly logs an unknown kind and skips it, whereas starting the game with faulty
 * content throws an error that names the faulty place. Race, session and profile are shared state,
 * so the steps within a test build on each other.
 */
#include <nlohmann/json.hpp>

#include "game/rewards/star_tasks/star_task_factories.h"
#include "game/rewards/star_tasks/star_task_set_factory.h"
#include "host/engine/content_error.h"
#include "host/services/game_data.h"
#include "host/services/game_settings.h"
#include "support/star_task_test.h"

namespace quartermile {
namespace {

using testing::HasSubstr;
using Parameters = std::map<std::string, Definition::Value, std::less<>>;
using Quality = GearBox::ShiftQuality;
using enum StarTaskRequirementSatisfaction;
using namespace std::string_literals;

class StarTaskKindsTest : public StarTaskTest {
protected:
    // The kind travels as the ID parameter, replacing one already in the map, while the
    // definition's own name is the same for all.
    static Definition Define(std::string id, Parameters parameters) {
        parameters["ID"] = std::move(id);
        return {"test", std::move(parameters)};
    }
    static auto Objective(std::string id, Parameters parameters = {}) {
        return StarTaskObjectiveFactory::GetInstance().CreateObjective(Define(std::move(id), std::move(parameters)));
    }
    static auto Requirement(std::string id, Parameters parameters) {
        return StarTaskRequirementFactory::GetInstance().CreateRequirement(
            Define(std::move(id), std::move(parameters)));
    }

    /// A letter for each event: a perfect or good start (S, s), shift up (U, u) or down (D), extreme or plain nitro (N,
    /// n).
    static void Send(EventTarget& target, std::string_view ride) {
        for (const char event : ride) {
            const Quality quality = std::isupper(event) ? Quality::Perfect : Quality::Good;
            switch (std::toupper(event)) {
                case 'S': target.Dispatch(GearBoxShiftBeginEvent{GearBox::Neutral, 1, quality}); break;
                case 'U': target.Dispatch(GearBoxShiftBeginEvent{2, 3, quality}); break;
                case 'D': target.Dispatch(GearBoxShiftBeginEvent{3, 2, quality}); break;
                // Every letter other than S, U and D lands here and is sent as nitro, so a typing
                // slip in a ride would pass as plain nitro.
                default: target.Dispatch(NitroActivatedEvent{event == 'N'});
            }
        }
    }
};

TEST_F(StarTaskKindsTest, CountingObjectivesJudgeEachRaceByItself) {
    // Each row is run with an ExecutionCount of 2. For PerformPerfectShifts, "sUuUU" has three
    // perfect shifts up and is met, while "SU" has one because the start is no shift, and "UDD"
    // has one because shifts down do not count. UseNitro takes both sorts, so "nN" is enough, and
    // "nNn" exceeds the allowance of UseNitroNotMoreThanNTimes by one.
    const struct {
        std::string id;
        // PerformPerfectShiftsOnly is not a matter of reaching 2: a single perfect shift up meets
        // it, even after a merely good start. It fails with no shift at all, with one good shift
        // among perfect ones, or with a shift down, even a perfect one.
        std::vector<std::string> met, missed;
    } cases[] = {
        {"DontUseNitro", {"SUU"}, {"n", "N"}},
        {"PerformPerfectShifts", {"UU", "sUuUU"}, {"SU", "UDD", "Uuu"}},
        {"PerformPerfectShiftsOnly", {"sU", "SUUU"}, {"S", "SUuU", "SUDU"}},
        {"PerformPerfectStart", {"Su"}, {"sUU", ""}},
        {"UseExtremeNitro", {"NN", "NnNN"}, {"Nnn"}},
        {"UseNitro", {"nN", "nnn"}, {"N"}},
        {"UseNitroNotMoreThanNTimes", {"", "nN"}, {"nNn"}},
    };
    for (const auto& [id, met, missed] : cases) {
        const auto objective = Objective(id, {{"ExecutionCount", 2.0}});
        // One objective serves every ride of its row, so Reset has to clear what the last ride
        // left before the new race is subscribed to. The second ride is sent after Unsubscribe and
        // would change most verdicts if it still got through.
        const auto isMetBy = [&objective](std::string_view ride) {
            EventTarget race;
            objective->Reset();
            objective->Subscribe(race);
            Send(race, ride);
            objective->Unsubscribe(race);
            Send(race, "SUUuNNN");
            return objective->IsCompleted();
        };
        for (const std::string& ride : met) EXPECT_TRUE(isMetBy(ride)) << id << " " << ride;
        for (const std::string& ride : missed) EXPECT_FALSE(isMetBy(ride)) << id << " " << ride;
        // Repeats a ride that was met after the missed ones, to show that a failure does not
        // outlast Reset.
        EXPECT_TRUE(isMetBy(met.front())) << id;
    }
}

TEST_F(StarTaskKindsTest, MarginsAreJudgedInWholeMilliseconds) {
    // In the first row the raw lead is 0.5003 s, which is 500 ms and so still within the limit,
    // while 501 ms in the second is beyond it. A lead equal to the limit counts as narrow. The
    // fifth row, 0.4 ms ahead, is a tie in whole milliseconds and meets neither objective, nor
    // does the last, where the opponent is faster.
    const struct {
        double limit;
        float opponent, player;
        bool narrow, wide;
    } cases[] = {
        {0.5, 10.2504f, 9.7501f, true, false}, {0.5, 10.251f, 9.75f, false, true},   {0.3, 10.3f, 10.0f, true, false},
        {0.1, 12.3f, 12.2f, true, false},      {0.5, 10.0004f, 10.0f, false, false}, {0.5, 9.0f, 10.0f, false, false},
    };
    Race().enemy = std::make_shared<Racer>();
    for (const auto& [limit, opponent, player, narrow, wide] : cases) {
        Race().enemy->ratingInfo.time = opponent;
        Race().playerRaceInfo.raceTime = player;
        // No event is sent: the verdict comes straight from the two times stored in the race, so
        // both must be set first.
        EXPECT_EQ(Objective("WinWithLessThanXSecondsDifference", {{"Time", limit}})->IsCompleted(), narrow) << opponent;
        EXPECT_EQ(Objective("WinWithMoreThanXSecondsDifference", {{"Time", limit}})->IsCompleted(), wide) << opponent;
    }
    Race().enemy = nullptr;
}

TEST_F(StarTaskKindsTest, SpeedsAreJudgedInKilometresWhateverUnitIsShown) {
    const auto sprint = Objective("Reach100KmH", {{"Time", 4.0}});
    const auto speed = Objective("ReachSpeed", {{"SpeedKmH", 200.0}});
    EXPECT_THAT(sprint->GetObjectiveText(), HasSubstr("100 km/h within 4.000"));
    EXPECT_THAT(speed->GetObjectiveText(), HasSubstr("200 km/h"));
    // Both objectives exist already, so their texts must read the setting each time they are
    // asked. It stays on miles for the verdicts below, which must not depend on it.
    GameSettings::GetInstance().isSpeedFormatKmH = false;
    EXPECT_THAT(sprint->GetObjectiveText(), HasSubstr("mph"));
    EXPECT_THAT(speed->GetObjectiveText(), HasSubstr("124.2 mph"));

    EXPECT_FALSE(sprint->IsCompleted());
    // The finish speed is in metres per second: 55.6 * 3.6 = 200.16 km/h reaches the 200 asked
    // for, while 55.5 * 3.6 = 199.8 does not. The time is judged to the millisecond, so 4.0004 s
    // passes as 4.000 and 4.0006 s fails as 4.001.
    Race().playerRaceInfo = {.finishSpeed = 55.6f, .timeTo100KmH = 4.0004f};
    EXPECT_TRUE(sprint->IsCompleted() && speed->IsCompleted());
    Race().playerRaceInfo = {.finishSpeed = 55.5f, .timeTo100KmH = 4.0006f};
    EXPECT_FALSE(sprint->IsCompleted() || speed->IsCompleted());
}

TEST_F(StarTaskKindsTest, UpgradesCountOnTheEquippedBikeUnlessOneIsNamed) {
    // All three requirements get the same parameters, but only the last one heeds BikeId; the
    // others look at the bike being ridden.
    const Parameters parameters{{"UpgradeLevel", 1.0}, {"SubsystemType", "Wheels"s}, {"BikeId", "/bikes/burr"s}};
    const auto all = Requirement("HaveAllSubsystemsUpgrade", parameters);
    const auto one = Requirement("HaveSubsystemUpgrade", parameters);
    const auto named = Requirement("HaveSubsystemUpgradeOnBike", parameters);
    const auto satisfactions = [&] {
        return std::vector{all->CheckSatisfaction(), one->CheckSatisfaction(), named->CheckSatisfaction()};
    };
    EXPECT_EQ(one->GetText(), "Wheels at level 1");
    EXPECT_EQ(named->CheckSatisfaction(), NotSatisfied);
    GiveBike("burr");
    // Owning the bike is not enough. NeedsEquipment is reported only once equipping is all that is
    // missing, which takes the upgrade below.
    EXPECT_EQ(named->CheckSatisfaction(), NotSatisfied);

    Profile().UpgradeBikeSubsystem("burr", upgrades::Subsystem::Wheels);
    EXPECT_EQ(satisfactions(), (std::vector{NotSatisfied, NotSatisfied, NeedsEquipment}));
    const int rating = Session().playerBikeRating.rating;
    // Equipping switches the ridden bike, so the requirement for one subsystem is now met as well.
    // The one for all subsystems still fails, as only the wheels are at level 1.
    named->Equip();
    EXPECT_EQ(satisfactions(), (std::vector{NotSatisfied, Satisfied, Satisfied}));
    EXPECT_NE(Session().playerBikeRating.rating, rating);

    // This takes the wheels past level 1, and the requirements stay met: the level is a minimum.
    for (const auto subsystem : upgrades::kSubsystems) Profile().UpgradeBikeSubsystem("burr", subsystem);
    EXPECT_EQ(satisfactions(), (std::vector{Satisfied, Satisfied, Satisfied}));
}

TEST_F(StarTaskKindsTest, GearIsLackingThenOwnedThenEquipped) {
    const Parameters parameters{
        {"BikeId", "/bikes/burr"s}, {"Helmet", "/helmets/hornet"s}, {"NitroEffectCollection", "/trails/green_spark"s}};
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"WearHelmet", [] { Profile().AddHelmet("hornet"); }},
        {"RideBike", [] { GiveBike("burr"); }},
        {"WearNitroEffectOnBike", [] { Profile().AddNitroEffect("green_spark"); }},
    };
    for (const auto& [id, obtain] : cases) {
        SCOPED_TRACE(id);
        // The cases share one session and profile. Going back to the default bike undoes what an
        // earlier Equip did, but the bike given in the second case is still owned in the third,
        // which then has only the trail to obtain.
        Session().EquipBike(GameData::GetInstance().GetDefaultBikeId());
        const auto requirement = Requirement(id, parameters);
        EXPECT_EQ(requirement->CheckSatisfaction(), NotSatisfied);
        obtain();
        EXPECT_EQ(requirement->CheckSatisfaction(), NeedsEquipment);
        requirement->Equip();
        EXPECT_EQ(requirement->CheckSatisfaction(), Satisfied);
    }
    Session().EquipBike(GameData::GetInstance().GetDefaultBikeId());
    // The trail counts only on the named bike, so riding another one turns a met requirement back
    // into one that needs equipment.
    EXPECT_EQ(Requirement("WearNitroEffectOnBike", parameters)->CheckSatisfaction(), NeedsEquipment);
}

TEST_F(StarTaskKindsTest, AnUnknownKindIsLoggedAndLeftOutOfTheSet) {
    const Definition task(
        "test", {{"Slot", "Skill"s},
                 {"Track", "/star_tracks/harbour_skill_1"s},
                 {"Objectives", std::vector{Define("Wheelie", {})}},
                 {"Requirements", std::vector{Define("Ride", {}), Define("RideBike", {{"BikeId", "/bikes/burr"s}})}}});
    const StarTaskSet set = CreateStarTaskSet(Definition("test", {{"Tasks", std::vector{task}}}));
    EXPECT_EQ(CountLogged("Failed to found StarTaskObjective with ID Wheelie"), 1);
    EXPECT_EQ(CountLogged("Failed to found StarTaskRequirement with ID Ride"), 1);
    const StarTaskPtr& built = set.GetTasks(StarTaskSlot::Skill).at(0);
    EXPECT_TRUE(built->GetObjectives().empty());
    // Only the unknown entry is dropped; the valid one after it is still built.
    EXPECT_EQ(built->GetRequirements().size(), 1u);
}

TEST_F(StarTaskKindsTest, ABadTaskStopsTheGameAtItsStart) {
    const struct {
        std::string key, value, error;
    } cases[] = {
        {"Slot", R"("Luck")", "Tasks[0].Slot: expected one of"},
        {"Rank", "0", "Tasks[0].Rank: expected a whole number from 1"},
        {"Track", R"("/nowhere")", R"(has no entity "/nowhere")"},
        {"Objectives", R"([{"ID": "DontUseNitro"}, {"ID": "PerformPerfectStart"}])", "no more than 1"},
        {"Requirements", R"([{"ID": "RideBike", "BikeId": "/helmets/plain"}])", "BikeId: there is no such item"},
        {"Requirements", R"([{"ID": "HaveAllSubsystemsUpgrade", "UpgradeLevel": 7}])", "UpgradeLevel: expected"},
        {"Requirements",
         R"([{"ID": "RideBike", "BikeId": "/bikes/burr"}, {"ID": "RideBike", "BikeId": "/bikes/pipit"}])",
         "Requirements[1].BikeId: an earlier requirement"},
        // The logic leaves such an entry out, and the card would silently lack it.
        {"Objectives", R"([{"ID": "Wheelie"}])",
         R"(Tasks[0].Objectives[0].ID: there is no kind of objective "Wheelie")"},
        {"Requirements", R"([{"ID": "RideBike", "BikeId": "/bikes/burr"}, {"ID": "Ride"}])",
         R"(Tasks[0].Requirements[1].ID: there is no kind of requirement "Ride")"},
    };
    for (const auto& bad : cases) {
        // Each case replaces one key of the first task and then starts the game. The value is
        // parsed as JSON, which is why strings in the table carry quotes of their own.
        const auto start = [&] { StartWith([&](Json& tasks, Json&) { tasks[0][bad.key] = Json::parse(bad.value); }); };
        EXPECT_THAT(start, testing::ThrowsMessage<ContentError>(HasSubstr(bad.error)));
    }
    // The rewards are left as they were, so removing a task makes the two lists differ in length.
    EXPECT_THAT([&] { StartWith([](Json& tasks, Json&) { tasks.erase(0); }); },
                testing::ThrowsMessage<ContentError>(HasSubstr("one reward for each of the 2 star tasks")));
}

}  // namespace
}  // namespace quartermile
