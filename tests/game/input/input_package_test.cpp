#include "host/engine/control_scheme.h"
#include "host/services/game_session.h"
#include "support/race_test.h"

namespace quartermile {
namespace {

class InputPackageTest : public RaceTest {
protected:
    /// The shown controls; one that cannot be tapped is in brackets.
    std::string Controls() const {
        std::string list;
        for (const std::string name : {"acceleration", "shift_down", "shift_up", "nitro"}) {
            if (IsShown(name + "_btn")) list += CanTap(name + "_btn") ? name + " " : "(" + name + ") ";
        }
        return list + (IsShown("nitro_progress") ? "bar" : "no bar");
    }

    static ControlSchemeManager& Schemes() { return ControlSchemeManager::GetInstance(); }

    void SwitchTo(std::string scheme) {
        Schemes().ChangeUIControlsScheme(std::move(scheme));
        Schemes().InitUIControlsScheme(driver_->FindLayout("GamePlay")->GetRoot());
    }
};

TEST_F(InputPackageTest, AStockBikeRevsThenShiftsAndNeverHasNitro) {
    EnterActionPhase();
    EXPECT_EQ(Controls(), "acceleration no bar");
    RunToLaunch();
    EXPECT_EQ(Controls(), "(shift_down) shift_up no bar");
}

TEST_F(InputPackageTest, UpgradedNitroIsShownAtOnceAndUsableFromTheStart) {
    FitNitro(CurrentRaceInfo().playerInfo);
    EnterActionPhase();
    EXPECT_EQ(Controls(), "acceleration (nitro) bar");
    RunToLaunch();
    EXPECT_EQ(Controls(), "(shift_down) shift_up nitro bar");
}

TEST_F(InputPackageTest, TheTutorialSchemeLeavesTheControlsToTheLesson) {
    EnterActionPhase();
    SwitchTo("TutorialUIInputScheme");
    EXPECT_EQ(Controls(), "no bar");

    Schemes().GetUIControlsScheme()->SetButtonVisibility(ControlId::kNitro, true);
    RunToLaunch();
    EXPECT_EQ(Controls(), "(nitro) no bar");
}

TEST_F(InputPackageTest, OnlyTheLatestSchemeHearsTheButtons) {
    EnterActionPhase();
    const ControlSchemePtr first = Schemes().GetUIControlsScheme();
    SwitchTo("NoSuchScheme");
    EXPECT_EQ(Schemes().GetUIControlsScheme(), first);
    SwitchTo("DefaultUIInputScheme");
    EXPECT_NE(Schemes().GetUIControlsScheme(), first);

    const Recorder<ControlAcceptedEvent> presses(Schemes());
    first->SetButtonEnabled(ControlId::kAcceleration, false);
    Play("tap acceleration_btn");
    EXPECT_EQ(presses.events.size(), 1u);
}

}  // namespace
}  // namespace quartermile
