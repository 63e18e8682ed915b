/*
 * Checks the title at the end of a race: its text and sound, its slide across the screen, and that
 * it asks for the results once after a win and does not pull a restarted race to them.
 */
#include "host/engine/sound_player.h"
#include "host/services/game_logic.h"
#include "support/race_test.h"

namespace quartermile {
namespace {

using RaceOutcomeTitleTest = RaceTest;

TEST_F(RaceOutcomeTitleTest, AWinSlidesThroughAndLeadsToTheResultsOnce) {
    EnterPrerace();
    Play("drive well");
    EXPECT_EQ(Text("win_label"), "You win");
    EXPECT_FALSE(IsShown("lose_label"));
    EXPECT_THAT(SoundPlayer::GetInstance().GetPlayed(), testing::Contains("sfx_race_win"));

    const auto title = Get<TransformBox>("win_label");
    EXPECT_LT(title->GetFactor().x, -1.5);
    Play("until FinishPopUpCommon; wait 3");
    EXPECT_EQ(title->GetFactor(), (Vec2{2, 0}));
    EXPECT_EQ(CountLogged("[STATE] Trigger to_raceResults"), 1);
}

TEST_F(RaceOutcomeTitleTest, ALossThatIsLeftEarlyAsksForNoResults) {
    EnterPrerace();
    Play("drive badly");
    EXPECT_EQ(Text("lose_label"), "You lose");
    EXPECT_FALSE(IsShown("win_label"));
    EXPECT_THAT(SoundPlayer::GetInstance().GetPlayed(), testing::Contains("sfx_race_lose"));

    // Leaves while the title is still up; a request for the results left behind would change the
    // state within the 5 seconds.
    GameLogic::EmitTrigger("restart_ActionPhase");
    Play("wait 5");
    EXPECT_EQ(State(), "ActionPhase");
}

}  // namespace
}  // namespace quartermile
