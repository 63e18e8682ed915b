/*
 * Checks which consolation prizes a race hands out, for the quality of starts and shifts and for
 * equipped items with a bonus. Each test loads a race, feeds it shift events or changes the
 * equipment, and compares the completed prizes with their counts. Restarting the action phase
 * separates the steps, as it clears the counts and takes up new equipment.
 */
#include <algorithm>

#include "headless/host_events.h"
#include "host/services/consolation_prize_manager.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/race_event.h"
#include "support/payout_test.h"

namespace quartermile {
namespace {

using Quality = GearBox::ShiftQuality;
using Executions = std::vector<std::pair<std::string, int>>;

class ConsolationPrizeTest : public PayoutTest {
protected:
    void SetUp() override { Start(); }

    void LoadRace() {
        Stage(TrackType::Normal, {}, true);
        GameLogic::EmitTrigger("GS_Tracks_to_GS_GamePlay");
        Play("until PreRaceInfoLayout");
    }

    // Keeps the order of the manager, so expected lists must follow it too.
    static Executions Completed() {
        Executions completed;
        for (const auto& prize : ConsolationPrizeManager::GetInstance().GetPrizes()) {
            if (prize->IsCompleted()) completed.emplace_back(prize->id, prize->GetExecutionCount());
        }
        return completed;
    }
};

TEST_F(ConsolationPrizeTest, StartsAndShiftsCountByQualityAndARestartForgetsThem) {
    struct Case {
        std::vector<GearBoxShiftBeginEvent> shifts;
        Executions expected;
    };
    // Leaving gear 0 counts as a start, anything else as a shift, including the perfect one from 3
    // down to 2, which makes two perfect shifts. Late and early ones earn nothing.
    const Case cases[]{
        {{{0, 1, Quality::Perfect}, {1, 2, Quality::Perfect}, {2, 3, Quality::Good}, {3, 2, Quality::Perfect}},
         {{"PerfectStart", 1}, {"PerfectShift", 2}, {"GoodShift", 1}}},
        {{{0, 1, Quality::Good}}, {{"GoodStart", 1}}},
        {{{0, 1, Quality::Late}, {1, 2, Quality::Early}, {2, 3, Quality::Late}}, {}},
    };
    LoadRace();
    for (const Case& race : cases) {
        for (GearBoxShiftBeginEvent shift : race.shifts) Hosted<RewardEvents>().Dispatch(shift);
        EXPECT_EQ(Completed(), race.expected);
        GameLogic::EmitTrigger("restart_ActionPhase");
        // Gives the game a frame to act on the trigger before the next case.
        driver_->RunFrames(1);
    }
}

TEST_F(ConsolationPrizeTest, OnlyAnItemWithABonusAddsAPrizeWhichIsEarnedFromTheStart) {
    const auto hasBonus = [](const VanityItemData& item) { return item.vanityItemRewards.softCurrency > 0; };
    const HelmetData& helmet = *std::ranges::find_if(GameData::GetInstance().GetHelmets(), hasBonus);
    const NitroEffectData& trail = *std::ranges::find_if(GameData::GetInstance().GetNitroEffects(), hasBonus);

    Session().playerNitroEffectId = trail.nitroEffectId;
    LoadRace();
    // Only the trail is listed, already with a count of 1 though nothing has been ridden yet.
    EXPECT_EQ(Completed(), (Executions{{"$STR_NITRO_EFFECT_EQUIPPED", 1}}));

    // Changed while the race is loaded, so the prize can appear only through the restart.
    Session().selectedHelmetId = helmet.helmetId;
    GameLogic::EmitTrigger("restart_ActionPhase");
    driver_->RunFrames(1);
    EXPECT_EQ(Completed(), (Executions{{"$STR_HELMET_EQUIPPED", 1}, {"$STR_NITRO_EFFECT_EQUIPPED", 1}}));
    EXPECT_EQ(ConsolationSum(), helmet.vanityItemRewards.softCurrency + trail.vanityItemRewards.softCurrency);
}

}  // namespace
}  // namespace quartermile
