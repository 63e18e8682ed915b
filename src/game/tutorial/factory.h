#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/logic.h"
#include "host/services/tutorial_point.h"

namespace quartermile {

/// The registry through which the tutorial points reach the host.
class TutorialPointFactory : public SharedRecord<TutorialPointFactory> {
public:
    /// The point will be made as `Point(manager, id, settings...)`, so one class can serve several ids. Of the points
    /// that are triggered together, the one registered first starts.
    template <class Point, class... Settings>
    static void Register(const std::string& id, Settings... settings) {
        Add({id, [=](TutorialManager& manager) { return std::make_unique<Point>(manager, id, settings...); }});
    }

    static ScriptTutorialPointGenerator::Points CreateTutorialPoints();

private:
    struct Registration {
        std::string ID;
        std::function<std::unique_ptr<TutorialPoint>(TutorialManager&)> CreateTutorialPoint;
    };

    static void Add(Registration registration);

    std::vector<Registration> registrations_;
};

void LoadTutorialPointFactory();

}  // namespace quartermile
