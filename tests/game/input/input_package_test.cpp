/*
 * Takes a race from the action phase to launch and checks which on-screen controls are shown and
 * can be tapped, and what the active control scheme was told on the way. The fixture boils the
 * screen down to one string and the log to a list of calls, so a test compares a whole state at
 * once. The last two tests swap the scheme in the middle of a race and check that the buttons
 * follow the new one.
 */
#include "host/engine/control_scheme.h"
#include "host/engine/log.h"
#include "host/services/game_session.h"
#include "support/race_test.h"

namespace quartermile {
namespace {

using testing::ElementsAre;

class InputPackageTest : public RaceTest {
protected:
    /// The shown controls; one that cannot be tapped is in brackets.
    std::string Controls() const {
        std::string list;
        // The fixed order of names makes the result comparable as text. For a stock bike after
        // launch it reads "(shift_down) shift_up no bar".
        for (const std::string name : {"acceleration", "shift_down", "shift_up", "nitro"}) {
            if (IsShown(name + "_btn")) list += CanTap(name + "_btn") ? name + " " : "(" + name + ") ";
        }
        return list + (IsShown("nitro_progress") ? "bar" : "no bar");
    }

    /// What the control scheme was told, in order.
    std::vector<std::string> ControlCalls() const {
        constexpr std::string_view kPrefix = "ControlScheme: ";
        std::vector<std::string> calls;
        for (const std::string& line : log_) {
            if (line.starts_with(kPrefix)) calls.push_back(line.substr(kPrefix.size()));
        }
        return calls;
    }

    static ControlSchemeManager& Schemes() { return ControlSchemeManager::GetInstance(); }

    // The scheme is bound to the root of the GamePlay layout, so call this only once that layout
    // exists, as after EnterActionPhase().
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

TEST_F(InputPackageTest, EachButtonIsBoundWithItsStatesBeforeTheNext) {
    for (const bool upgraded : {false, true}) {
        Start();
        RaceInfo& race = SetUpEvenRace();
        if (upgraded) FitNitro(race.playerInfo);
        EnterActionPhase();
        const std::string nitroShown = FlagText(upgraded);
        // ElementsAre demands the exact sequence, so an extra, missing or reordered call fails.
        // The upgrade changes only the two visibility calls; the nitro button starts disabled
        // either way.
        EXPECT_THAT(ControlCalls(),
                    ElementsAre("InitButton shift_down_btn ShiftDown", "SetButtonEnabled ShiftDown false",
                                "SetButtonVisibility ShiftDown false", "InitButton shift_up_btn ShiftUp",
                                "SetButtonEnabled ShiftUp false", "SetButtonVisibility ShiftUp false",
                                "InitButton acceleration_btn Acceleration", "SetButtonEnabled Acceleration true",
                                "SetButtonVisibility Acceleration true", "InitButton nitro_btn Nitro",
                                "SetButtonEnabled Nitro false", "SetButtonVisibility Nitro " + nitroShown,
                                "InitWidget nitro_progress Nitrobar", "SetWidgetVisible Nitrobar " + nitroShown));
    }
}

TEST_F(InputPackageTest, TheTutorialSchemeLeavesTheControlsToTheLesson) {
    EnterActionPhase();
    SwitchTo("TutorialUIInputScheme");
    EXPECT_EQ(Controls(), "no bar");

    // Visibility and enabling are separate: the button appears but stays in brackets, and launch
    // brings no shift buttons under this scheme.
    Schemes().GetUIControlsScheme()->SetButtonVisibility(ControlId::kNitro, true);
    RunToLaunch();
    EXPECT_EQ(Controls(), "(nitro) no bar");
}

TEST_F(InputPackageTest, OnlyTheLatestSchemeHearsTheButtons) {
    EnterActionPhase();
    const ControlSchemePtr first = Schemes().GetUIControlsScheme();
    // An unknown name must leave the current scheme object in place, while a known one yields a
    // new object.
    SwitchTo("NoSuchScheme");
    EXPECT_EQ(Schemes().GetUIControlsScheme(), first);
    SwitchTo("DefaultUIInputScheme");
    EXPECT_NE(Schemes().GetUIControlsScheme(), first);

    const Recorder<ControlAcceptedEvent> presses(Schemes());
    // Disabling the button through the replaced scheme must not block the tap. Exactly one event
    // also shows that the press is not reported twice.
    first->SetButtonEnabled(ControlId::kAcceleration, false);
    Play("tap acceleration_btn");
    EXPECT_EQ(presses.events.size(), 1u);
}

}  // namespace
}  // namespace quartermile
