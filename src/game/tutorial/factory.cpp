/*
 * Keeps the registered tutorial points in order and makes them when the host's generator calls the
 * factory function. Each call makes new points, so a registration can be used again.
 */
#include "game/tutorial/factory.h"

#include "host/engine/log.h"

namespace quartermile {

ScriptTutorialPointGenerator::Points TutorialPointFactory::CreateTutorialPoints() {
    ScriptTutorialPointGenerator::Points points;
    for (const Registration& registration : GetInstance().registrations_) {
        points.push_back(registration.CreateTutorialPoint(TutorialManager::GetInstance()));
    }
    return points;
}

void TutorialPointFactory::Add(Registration registration) {
    // The argument has been moved from by now, so the log reads the stored element.
    const Registration& added = GetInstance().registrations_.emplace_back(std::move(registration));
    WriteLog("Registered TutorialPoint with ID %s", added.ID);
}

void LoadTutorialPointFactory() {
    ScriptTutorialPointGenerator::GetInstance().SetFactory(TutorialPointFactory::CreateTutorialPoints);
}

}  // namespace quartermile
