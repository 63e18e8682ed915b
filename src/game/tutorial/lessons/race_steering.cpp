/*
 * Gives the race lessons their needle reading, their countdown timer and their control scheme. A
 * gauge is a copy taken at the call, so it has to be read afresh for each decision.
 */
#include "game/tutorial/lessons/race_steering.h"

#include "game/input/input_schemes.h"
#include "host/engine/assertion.h"
#include "host/services/race_event.h"

namespace quartermile {

RpmGauge RpmGauge::Read() {
    Assert(Race().player != nullptr, "no race is loaded");
    const BikeEngine& engine = Race().player->bikeMechanic.bikeEngine;
    return {engine.currentRPM, engine.gearRpmZones.perfectZone.x, engine.gearRpmZones.perfectZone.y};
}

// With 0.02 left and a `dt` of 0.05 the call returns false and leaves -0.03; the next one returns
// true and subtracts nothing more.
bool HasRunOut(float& seconds, float dt) {
    if (seconds <= 0) return true;
    seconds -= dt;
    return false;
}

ControlSchemePtr UseTutorialScheme(const WidgetPtr& hudRoot) {
    ControlSchemeManager& schemes = ControlSchemeManager::GetInstance();
    schemes.ChangeUIControlsScheme(TutorialUIInputScheme::kName);
    schemes.InitUIControlsScheme(hudRoot);
    return schemes.GetUIControlsScheme();
}

}  // namespace quartermile
