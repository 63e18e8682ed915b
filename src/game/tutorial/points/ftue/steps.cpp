/*
 * Gates and brackets the steps of the first-time tutorial. IsStepDue reads two blackboard flags,
 * BeginStep holds off profile saving and interruptions, and PassStep allows saving again and sets
 * the step's key, which makes IsStepDue false from then on.
 */
#include "game/tutorial/points/ftue/steps.h"

#include "host/services/build_constants.h"
#include "host/services/coppa_manager.h"
#include "host/services/daily_task_manager.h"
#include "host/services/player_profile.h"
#include "host/services/tutorial_keys.h"

namespace quartermile {

bool IsStepDue(std::string_view stepKey) {
    return TutorialManager::GetInstance().blackboard.GetBoolValue(kDataPreparationFinished) &&
           !IsTutorialPassed(stepKey);
}

void BeginStep() {
    PlayerProfileManager::GetInstance().DisableProfileSaving();
    DisableInterruptions();
}

void PassStep(std::string_view stepKey) {
    // The interruptions stay as they are here; turning them on again takes a separate call to
    // EnableInterruptions.
    PlayerProfileManager::GetInstance().EnableProfileSaving();
    TutorialManager::GetInstance().blackboard.SetBoolValue(stepKey, true);
}

void DisableInterruptions() {
    if (!Build().VERSION_IS_FREEMIUM) return;
    DailyTaskManager::GetInstance().Disable();
    CoppaManager::GetInstance().Disable();
}

void EnableInterruptions() {
    if (!Build().VERSION_IS_FREEMIUM) return;
    DailyTaskManager::GetInstance().Enable();
    CoppaManager::GetInstance().Enable();
}

}  // namespace quartermile
