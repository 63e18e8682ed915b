/*
 * Checks the star task cards, the races they start, the verdict popup and the prizes by playing
 * scripted taps and reading back widgets, state and profile. A test usually edits the task and
 * season JSON in StartWith, prepares the profile and session, opens the cards and taps through
 * them. Starting comes first, because the later steps read or change the running game.
 * RideToVerdict belongs between TapRace and the checks on the popup. Only the odds of a blueprint
 * are tested without a game, on ComputeMissionReward itself.
 */
#include <nlohmann/json.hpp>

#include "host/engine/curves.h"
#include "host/engine/format.h"
#include "host/services/game_data.h"
#include "support/star_task_test.h"
#include "ui/star_tasks/star_task_race.h"

namespace quartermile {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// This one is already an array and can replace a whole "Objectives" value. The two below are
// single requirement objects, which the tests put into a list themselves.
const Json kPerfectStart = R"([{"ID": "PerformPerfectStart"}])"_json;
const Json kRideBurr = R"({"ID": "RideBike", "BikeId": "/bikes/burr"})"_json;
const Json kWearHornet = R"({"ID": "WearHelmet", "Helmet": "/helmets/hornet"})"_json;

class StarTasksScreenTest : public StarTaskTest {
protected:
    // Looks at direct children only and keeps their order. Compared with ElementsAre, the result
    // therefore also proves that no other child is visible, and an empty result means that none
    // is.
    std::vector<std::string> ShownIn(std::string_view path) const {
        std::vector<std::string> shown;
        for (const WidgetPtr& child : Get(path)->GetChildren()) {
            if (child->IsVisible()) shown.push_back(child->GetId());
        }
        return shown;
    }

    // Places the player a number of whole "hard" gaps above or below the rank of the first slot's
    // task: 1 comes out as easy, 0 as medium and -1 as hard. It needs a started game, and it sets
    // the rating before the cards open and read it.
    void OpenWithDifficulty(int gapsAbove) {
        const int rank = Stars().GetActualTask(StarTaskSlot::Skill)->rank;
        Session().playerBikeRating.rating = rank + gapsAbove * Session().bikeRatingDifficultyQuotientHard;
        OpenStarTasks();
    }

    // The colour is told from the sprite's file name, so renaming that asset changes the answer.
    bool IsMarkGreen(std::string_view line) const {
        return Get<Picture>(Format("%s/Movie", line))->GetSprite().path.ends_with("mark_green");
    }
};

TEST_F(StarTasksScreenTest, TheCareerLeadsToTheCardsAndBack) {
    StartWith([](Json& tasks, Json&) { tasks[0]["Objectives"] = kPerfectStart; });
    SetProgress({.ladderWins = kAll, .bossWins = kAll, .stars = {{0, 0, 1}}});
    Play("tap career_btn");
    // Counted with the career open but the cards not yet, so the same number must come back once
    // the cards are closed.
    const int listeners = driver_->GetStatus().listeners;
    Play("tap star_tasks_btn");

    // Winning is never listed among the objectives in the JSON. The card adds it as the last line,
    // numbered 2 here and 1 on the card without objectives.
    EXPECT_EQ(Text("body_task_1/face_side/center"), "1) Make a perfect start 2) Win the race");
    EXPECT_EQ(Text("body_task_2/face_side/center"), "1) Win the race");
    EXPECT_EQ(Text("body_task_3"), "1/1 Completed");
    Play("tap body_task_1/card_info");
    EXPECT_THAT(ShownIn("body_task_1"), ElementsAre("back_side"));
    EXPECT_THAT(ShownIn("body_task_1/back_side/requirements"), ElementsAre("no_req"));
    Play("tap body_task_1/card_info");
    EXPECT_THAT(ShownIn("body_task_1"), ElementsAre("face_side"));

    // The pointer stays alive to the end of the test, so the listeners are counted while the
    // closed layout is still referred to from here.
    const LayoutPtr held = driver_->FindLayout("StarTasks");
    Play("back");
    EXPECT_TRUE(IsShown("opened_star_tasks"));
    EXPECT_EQ(driver_->GetStatus().listeners, listeners);
}

TEST_F(StarTasksScreenTest, EquippingOnOneCardRefreshesThemAll) {
    StartWith([](Json& tasks, Json&) {
        tasks[0]["Requirements"] = {kWearHornet, R"({"ID": "HaveAllSubsystemsUpgrade", "UpgradeLevel": 1})"_json};
        // Json::array is spelled out because a braced list with one Json element may be taken as a
        // plain copy of that element, which would leave an object where a list is needed. With two
        // elements, as above, the braces do make an array.
        tasks[1]["Requirements"] = Json::array({kRideBurr});
        tasks[2]["Requirements"] = Json::array({R"({"ID": "RideBike", "BikeId": "/bikes/pipit"})"_json});
    });
    GiveBike("burr");
    Profile().AddHelmet("hornet");
    // One upgrade of each subsystem is just what UpgradeLevel 1 asks for, so the burr meets the
    // second requirement of card 1 as soon as it is selected.
    for (const auto subsystem : upgrades::kSubsystems) Profile().UpgradeBikeSubsystem("burr", subsystem);
    OpenStarTasks();

    EXPECT_THAT(ShownIn("body_task_1/face_side/list"), ElementsAre("req_1", "fsc", "req_2"));
    EXPECT_THAT(ShownIn("body_task_1/face_side/req_1/bg"), ElementsAre("green"));
    EXPECT_THAT(ShownIn("body_task_1/face_side/req_1/check"), IsEmpty());
    EXPECT_THAT(ShownIn("body_task_1/face_side/req_2/check"), ElementsAre("red"));
    EXPECT_THAT(ShownIn("body_task_1/face_side/clue"), ElementsAre("red", "clue_text"));
    EXPECT_THAT(ShownIn("body_task_1/bottom"), ElementsAre("garage_btn"));

    // Card 1 follows the bike chosen on the other cards. With the burr its only open point is the
    // helmet, which is owned but not worn, so the clue turns orange. With the pipit the upgrades
    // are missing again and it goes back to red.
    Play("tap body_task_2/equip_btn");
    EXPECT_THAT(ShownIn("body_task_1/face_side/clue"), ElementsAre("orange", "clue_text"));
    EXPECT_THAT(ShownIn("body_task_2/face_side/center"), ElementsAre("objectives"));
    Play("tap body_task_3/equip_btn");
    EXPECT_THAT(ShownIn("body_task_1/face_side/clue"), ElementsAre("red", "clue_text"));

    Play("tap body_task_2/equip_btn; tap body_task_1/equip_btn");
    EXPECT_EQ(Session().selectedHelmetId, "hornet");
    // Read after the last equip tap, so the difference covers the start of the race alone. A
    // button that gained one more handler at each refresh would take the fuel several times.
    const int fuel = Fuel();
    TapRace("body_task_1");
    EXPECT_EQ(CurrentRaceInfo().playerInfo.bikeId, "burr");
    EXPECT_EQ(Fuel(), fuel - CurrentRaceInfo().levelInfo.fuelNeeded) << "one press is one start, after any refreshes";
}

TEST_F(StarTasksScreenTest, ACardThatAsksForABikeNotOwnedLeadsToTheGarage) {
    // The burr is not given to the player here, so the card has a garage button where an owned
    // bike would bring an equip button.
    StartWith([](Json& tasks, Json&) { tasks[0]["Requirements"] = Json::array({kRideBurr}); });
    OpenStarTasks();
    Play("tap body_task_1/garage_btn");
    EXPECT_EQ(State(), "Garage");
}

TEST_F(StarTasksScreenTest, TheRaceButtonFollowsEditionAndDifficulty) {
    // Only the hard race in the premium edition stops at LowRank. The freemium one also says RISK
    // IT but goes straight on. The premium hard row has to stay last, because the steps after the
    // loop continue from its popup.
    const struct {
        Edition edition;
        int gapsAbove;
        std::string button, label, state;
    } cases[] = {
        {Edition::Freemium, 1, "race_btn", "easy", "Prerace"},
        {Edition::Freemium, 0, "race_btn", "medium", "Prerace"},
        {Edition::Freemium, -1, "race_red_btn", "hard", "Prerace"},
        {Edition::Premium, 1, "race_btn_pre", "easy", "Prerace"},
        {Edition::Premium, 0, "race_orange_btn_pre", "medium", "Prerace"},
        {Edition::Premium, -1, "race_red_btn_pre", "hard", "LowRank"},
    };
    for (const auto& [edition, gapsAbove, button, label, state] : cases) {
        Start(edition);
        OpenWithDifficulty(gapsAbove);
        EXPECT_THAT(ShownIn("body_task_1/bottom"), ElementsAre(button));
        EXPECT_TRUE(IsShown("body_task_1/" + label)) << label;
        EXPECT_EQ(Text("body_task_1/" + button), gapsAbove < 0 ? "RISK IT" : "RACE");
        TapRace("body_task_1");
        EXPECT_EQ(State(), state) << button;
    }
    // Continues from the LowRank popup left by the last case, and checks that going on regardless
    // still leads to the race of the chosen card.
    Play("tap race_anyway_btn");
    EXPECT_EQ(State(), "Prerace");
    EXPECT_EQ(CurrentRaceInfo().levelInfo.trackIdx, 1);
}

TEST_F(StarTasksScreenTest, TheCardWeighsTheTasksOwnRankAndTheRaceKeepsTheTracks) {
    StartWith([](Json& tasks, Json&) {
        tasks[0]["Track"] = "/star_tracks/harbour_gear_3";
        tasks[0]["Rank"] = kEasyRank;
    });
    // The rating lies above the task's own rank but at least one hard gap below the track's. A
    // card that weighed the track would show "hard", so "easy" proves that the task's rank counts.
    // The assertion below guards this setup against changes in the track data.
    const int rating = kEasyRank + 2 * Session().bikeRatingDifficultyQuotientEasy;
    Session().playerBikeRating.rating = rating;
    OpenStarTasks();
    const int trackRating = Stars().GetActualTask(StarTaskSlot::Skill)->track.recommendedBikeRating;
    ASSERT_GE(trackRating - rating, Session().bikeRatingDifficultyQuotientHard) << "the track alone would be hard";

    EXPECT_EQ(Text("body_task_1/face_side/required_rank"), std::to_string(kEasyRank));
    EXPECT_TRUE(IsShown("body_task_1/face_side/easy"));
    EXPECT_THAT(ShownIn("body_task_1/bottom"), ElementsAre("race_btn"));
    TapRace("body_task_1");
    EXPECT_EQ(CurrentRaceInfo().levelInfo.recommendedBikeRank, trackRating);
}

TEST_F(StarTasksScreenTest, WithoutTheFuelARaceButtonOpensAFuelPopup) {
    StartWith([](Json&, Json&) {});
    // Leaves exactly one point, which is too little for the race. The refused start must not use
    // it up either, hence the check that one point remains.
    Profile().RemoveFuelPoints(Bike(), Fuel() - 1);
    OpenStarTasks();
    Play("tap body_task_1/race_btn");
    EXPECT_EQ(State(), "NeedsToRefuel");
    EXPECT_EQ(Fuel(), 1);

    // With an empty tank the card itself changes, to a clue and a red button. The first tap on it
    // offers the refuelling, and the second, once that has begun, reports that it is under way.
    EmptyTank();
    Play("back");
    OpenStarTasks();
    EXPECT_THAT(ShownIn("body_task_1/bottom"), ElementsAre("button_clue_text", "race_red_btn"));
    Play("tap body_task_1/race_red_btn; tap start_refuel_btn; tap body_task_1/race_red_btn");
    EXPECT_EQ(State(), "BikeIsRefueling");
}

TEST_F(StarTasksScreenTest, ThePrizeLineAndTheListFollowTheStarsWon) {
    StartWith([](Json& tasks, Json& season) {
        // A second task for the first slot brings the total to four stars, one for each of the
        // four rewards below.
        tasks.push_back(tasks[0]);
        season["starRewards"] = R"([{"SoftCurrency": 1500}, {"Blueprint": {"bike": "gloam", "count": 2}},
            {"UpgradeCard": {"subsystem": "Body", "rarity": "BikeSpecific", "bike": "burr", "count": 3}},
            {"HardCurrency": 7}])"_json;
    });
    const auto name = [](const BikeId& bike) { return GameData::GetInstance().GetBikeDisplayForBikeId(bike).fullName; };
    OpenStarTasks();
    EXPECT_THAT(ShownIn("prize_line"), ElementsAre("caption", "prize_soft", "rewards_info_btn"));
    // The prize shown is picked by the sum of stars over all slots: none gives the first reward
    // and one gives the second. With all four won, the line stays on the last reward, the 7 gold.
    OpenStarTasks({{0, 1, 0}});
    EXPECT_EQ(Text("prize_card"), "x2 " + name("gloam") + " blueprint");
    OpenStarTasks({{2, 1, 1}});
    EXPECT_THAT(Text("prize_hard_blueprint"),
                testing::AllOf(HasSubstr("x7"), HasSubstr(name(Stars().blueprint.bikeId))));
    // The second season's stars bring no blueprint, so its gold comes alone.
    OpenStarTasks({{2, 0, 0}}, 1);
    EXPECT_EQ(Text("prize_hard_blueprint"), "x10 gold");

    OpenStarTasks({{1, 1, 0}});
    EXPECT_THAT(ShownIn("prize_card"), ElementsAre("quantity", "card_legendary"));
    Play("tap rewards_info_btn");
    EXPECT_THAT(ShownIn("prizes_grid"), ElementsAre("reward_0", "reward_1", "reward_2", "reward_3"));
    EXPECT_EQ(Text("reward_0"), "1 1,500 Won");
    EXPECT_EQ(Text("reward_1"), "2 " + name("gloam") + " blueprint 2 Won");
    EXPECT_THAT(Text("reward_2/active"), HasSubstr(name("burr")));
    // Two stars are won, so the third reward is the current one. It is marked active, but its card
    // cannot be opened from the list and there is nothing to claim by hand.
    EXPECT_FALSE(CanTap("reward_2/card_btn") || IsShown("claim_btn"));
    EXPECT_THAT(ShownIn("reward_3"), ElementsAre("locked", "glow"));

    Play("tap ok_btn; tap prize_card/card_btn");
    EXPECT_EQ(Session().selectedUpgradeCard, Stars().GetActualReward().card);
    EXPECT_EQ(CountLogged("[STATE] Trigger show_upgrade_card_info"), 1);
}

TEST_F(StarTasksScreenTest, TheBlueprintIsDrawnOnlyForHardCurrency) {
    const auto drops = [](const Reward& reward, float chance) {
        // One star is on offer and none is won yet, so the draw is for the first and only reward
        // in the list.
        const progress::StarTasks stars{.total = {{1, 0, 0}}, .starRewards = {reward}, .blueprintChance = chance};
        int count = 0;
        // The star's own reward is in each result, so subtracting one leaves just the blueprints
        // drawn.
        for (int draw = 0; draw < 200; ++draw) count += ComputeMissionReward(stars).GetRewardsCount() - 1;
        return count;
    };
    const Reward gold{.type = Reward::Type::HardCurrency};
    EXPECT_EQ(drops(gold, 1), 200);
    EXPECT_EQ(drops(gold, 0), 0);
    // At a chance of 0.25, 200 draws give 50 on average with a standard deviation of about 6.1.
    // The margin of 20 is a little over three deviations.
    EXPECT_NEAR(drops(gold, 0.25f), 50, 20);
    EXPECT_EQ(drops(SoftCurrencyReward(1), 1), 0);
}

TEST_F(StarTasksScreenTest, AStarIsWonOnceAndOnlyWithBothLinesMet) {
    StartWith([](Json& tasks, Json& season) {
        tasks[0]["Objectives"] = kPerfectStart;
        season["starRewards"][0] = {{"HardCurrency", 7}};
    });
    const int gold = Profile().GetHardCurrency();
    OpenStarTasks();
    TapRace("body_task_1");
    RideToVerdict("badly");
    EXPECT_FALSE(IsMarkGreen("line_1") || IsMarkGreen("line_2"));

    // Off the line with a cold engine, and ridden well from there.
    Play("tap continue_btn; tap restart_btn; tap skip_btn; wait 5");
    RideToVerdict();
    // The late start misses the perfect start, while the good ride still wins the race. One green
    // mark of two must fail the task and leave the star count at zero.
    EXPECT_TRUE(!IsMarkGreen("line_1") && IsMarkGreen("line_2"));
    EXPECT_THAT(ShownIn("result"), ElementsAre("failed"));
    EXPECT_EQ(Stars().GetCompletedTasksWithinAllSlotsCount(), 0);

    Play("tap continue_btn; tap restart_btn");
    RideToVerdict();
    EXPECT_THAT(ShownIn("result"), ElementsAre("passed"));
    Play("tap continue_btn");
    // Both failed tries offered a restart. After the pass the button is gone, so the same star
    // cannot be ridden for again.
    EXPECT_FALSE(IsShown("restart_btn"));

    // This restarts the game, unlike a tap on restart_btn, so the values below come from what was
    // saved. Exactly 7 more gold shows that two failures and one pass paid a single prize.
    Play("restart");
    EXPECT_THAT(Stars().completed.values, ElementsAre(1, 0, 0));
    EXPECT_EQ(Profile().GetHardCurrency(), gold + 7);
    EXPECT_EQ(Profile().GetBlueprint(Stars().blueprint.bikeId).count, Stars().blueprint.count);
}

TEST_F(StarTasksScreenTest, ThePrizePopupsOfAStarLeadBackToTheCards) {
    // The first reward is set to gold because a blueprint is drawn only along with hard currency,
    // and the test needs both prize popups in a row.
    StartWith([](Json&, Json& season) { season["starRewards"][0] = {{"HardCurrency", 7}}; });
    OpenStarTasks();
    TapRace("body_task_1");
    RideToVerdict();
    Play("tap continue_btn; wait 10; tap forward_btn");
    EXPECT_EQ(State(), "HardCurrencyPrize");
    Play("wait 10; tap forward_btn");
    EXPECT_EQ(State(), "BlueprintPrize");
    Play("wait 10; tap forward_btn");
    EXPECT_EQ(State(), "StarTasks");
}

TEST_F(StarTasksScreenTest, AGameClosedAtTheVerdictKeepsTheStarAndItsPrize) {
    StartWith([](Json&, Json& season) { season["starRewards"][0] = {{"HardCurrency", 7}}; });
    const int gold = Profile().GetHardCurrency();
    OpenStarTasks();
    TapRace("body_task_1");
    RideToVerdict();
    ASSERT_THAT(ShownIn("result"), ElementsAre("passed"));

    // The game is restarted before continue_btn is tapped. The star and its gold must therefore be
    // saved by the time the verdict shows, and not by the prize popups that follow.
    Play("restart");
    EXPECT_EQ(Stars().GetCompletedTasksWithinAllSlotsCount(), 1);
    EXPECT_EQ(Profile().GetHardCurrency(), gold + 7);
}

TEST_F(StarTasksScreenTest, TheVerdictAppearsStepByStep) {
    StartWith([](Json& tasks, Json&) { tasks[0]["Objectives"] = kPerfectStart; });
    // The extra line for the objective makes the first card's animation 24 frames longer than that
    // of the second, which has only the line for the win.
    for (const auto& [card, frames] : {std::pair{"body_task_1", 124}, {"body_task_2", 100}}) {
        OpenStarTasks();
        TapRace(card);
        RideToVerdict();
        // Fetched before the popup closes, so that its factor can still be read after continue_btn
        // has been tapped.
        const auto button = Get<TransformBox>("button_tr");
        EXPECT_EQ(IsShown("line_2"), frames == 124);
        EXPECT_EQ(Get<TransformBox>("header")->GetFactor().y, 7);
        EXPECT_EQ(Get<TransformBox>("result_tr")->GetColor().alpha, 0);

        // Stops five frames before the end, at 119 and 95, where the button has almost settled at
        // its full size and the shadow has reached its final strength.
        driver_->Wait(Frames(static_cast<float>(frames) - 5));
        EXPECT_NEAR(button->GetFactor().y, 1, 0.25f);
        EXPECT_EQ(Get<TransformBox>("shadow_tr")->GetColor().alpha, 0.75f);
        Play("tap continue_btn; wait 1");
        EXPECT_GT(button->GetFactor().y, 0) << "the animation ends with the popup";
        Play("tap forward_btn");
        EXPECT_EQ(State(), "StarTasks");
    }
}

}  // namespace
}  // namespace quartermile
