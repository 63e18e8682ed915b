/*
 * Lays the tutorial over a race, sets its state by number and checks which hint appears and that
 * its buttons restart the race. The layout is driven directly through SetState, without the game
 * logic that would choose the state.
 */
#include "ui/gameplay_tutorial.h"

#include "game/logic.h"
#include "host/engine/layout_registry.h"
#include "host/engine/screen_manager.h"
#include "support/race_test.h"

namespace quartermile {
namespace {

class GamePlayTutorialTest : public RaceTest {
protected:
    std::shared_ptr<GamePlayTutorialLayout> ShowOverRace() {
        // No creator exists until Require has run, so CreateLayout has to come after it.
        EXPECT_EQ(LayoutRegistry::GetInstance().FindCreator("GamePlayTutorial"), nullptr);
        EnterActionPhase();
        Require(LoadGamePlayTutorial);
        const LayoutPtr layout = LayoutRegistry::GetInstance().CreateLayout("GamePlayTutorial");
        layout->DidLoad();
        ScreenManager::GetInstance().EnableOverlayLayout(layout);
        return LayoutCast<GamePlayTutorialLayout>(layout);
    }
};

TEST_F(GamePlayTutorialTest, ShowsAtMostOneHint) {
    const auto layout = ShowOverRace();
    EXPECT_EQ(Text("hints"), "");

    layout->SetState(2);
    EXPECT_TRUE(IsShown("state_1/tacho_zone"));
    layout->SetState(8);
    // Set twice on purpose: a repeated state must not add a second copy of its hint.
    layout->SetState(8);
    EXPECT_EQ(Text("hints"), Text("state_2/tacho_zone"));
    layout->SetState(21);
    EXPECT_EQ(Text("hints"), "");
}

TEST_F(GamePlayTutorialTest, BothButtonsRestartTheRaceOnThePress) {
    const auto layout = ShowOverRace();
    for (const auto& [state, button] : {std::pair(6, "continue_btn"), std::pair(20, "restart_btn")}) {
        // Fetched anew for each button, since the press before has already replaced the race
        // screen.
        const LayoutPtr hud = driver_->FindLayout("GamePlay");
        layout->SetState(state);
        // Hold does not release the button, so a new screen right after it proves that the press
        // alone restarts.
        driver_->Hold(button);
        EXPECT_NE(driver_->FindLayout("GamePlay"), hud) << button;
    }
}

}  // namespace
}  // namespace quartermile
