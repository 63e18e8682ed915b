/*
 * Keeps what the player's age allows in two flags, which the age gate sets through the state graph
 * and the save carries from run to run.
 */
#include "headless/settings/headless_coppa_manager.h"

#include <nlohmann/json.hpp>

#include "headless/states/native_layout.h"
#include "headless/states/state_machine.h"

namespace quartermile {

HeadlessCoppaManager::HeadlessCoppaManager() {
    Hosted<SaveManager>().Add("privacy", *this, SavePolicy::Always);
    RegisterNativeLayout("AgeGatePopUp", "popups/age_gate");

    StateMachine& machine = Hosted<StateMachine>();
    // Read each time the graph asks, so `Enable` and `Disable` take effect at once. The switch
    // itself is not saved and starts as true.
    machine.AddCondition("mayAskAge", [this] { return enabled_; });
    machine.AddAction("playerIsChild", [this] { SetChild(true); });
    machine.AddAction("playerIsAdult", [this] { SetChild(false); });
}

void HeadlessCoppaManager::SetChild(bool child) {
    isAllowSocialNetwork = isAllowSocialLeaderboards = !child;
    // Without this the save would not learn of the new flags.
    Hosted<SaveManager>().MarkChanged();
}

void HeadlessCoppaManager::Load(const DataReader& data) {
    isAllowSocialNetwork = data["socialNetwork"].Bool();
    isAllowSocialLeaderboards = data["socialLeaderboards"].Bool();
}

Json HeadlessCoppaManager::Save() const {
    return {{"socialNetwork", isAllowSocialNetwork}, {"socialLeaderboards", isAllowSocialLeaderboards}};
}

}  // namespace quartermile
