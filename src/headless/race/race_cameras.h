#pragma once

#include <memory>
#include <string>
#include <vector>

#include "headless/host_events.h"
#include "host/engine/scene/trigger_volume.h"

namespace quartermile {

/// The host's share in filming a race: the level's two trigger volumes, the start camera, which shows the intro, and
/// the director's update. It is installed after the race.
class RaceCameras final : private EventReceiver {
public:
    RaceCameras();

private:
    void OnLevelBuilding(const LevelBuildingEvent& event);
    void OnLevelClearing();
    void OnLateUpdate();
    void AddTrigger(std::string name, float startY);

    std::vector<std::shared_ptr<TriggerVolume>> triggers_;
};

}  // namespace quartermile
