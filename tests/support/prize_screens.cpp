/*
 * Reads the current state again on each round and taps the button that leaves it, until the state
 * machine is out of its prize states.
 */
#include "support/prize_screens.h"

#include "console/driver.h"
#include "headless/states/state_machine.h"

namespace quartermile {

std::vector<std::string> PassPrizeScreens(Driver& driver) {
    // Bounds the loop, so that a screen which ignores its taps ends it after 16 entries instead of
    // hanging the test.
    constexpr std::size_t kLongestRoad = 16;
    std::vector<std::string> passed;
    while (Hosted<StateMachine>().IsIn("@prize") && passed.size() < kLongestRoad) {
        const std::string& state = passed.emplace_back(driver.GetStatus().state);
        if (state == "BossVerdict") {
            driver.Tap("continue_btn");
        } else if (state == "NewBike") {
            driver.Tap("close_btn");
        } else if (state == "ChestScene") {
            driver.Tap("Sensor");
            driver.Until("ChestPrizePopUp");
        } else {
            // The cards want a tap and a wait before the button that the other screens take at
            // once.
            if (state == "ChestCards") {
                driver.Tap("Sensor");
                driver.Wait(1);
            }
            driver.Tap("forward_btn");
        }
    }
    return passed;
}

}  // namespace quartermile
