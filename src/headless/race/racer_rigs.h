#pragma once

#include <set>
#include <string>
#include <vector>

#include "headless/content/content_folder.h"
#include "headless/host_events.h"
#include "host/services/racer.h"

namespace quartermile {

/// Gives the racers of each race their skeletons and clips (data/racer_rig.json). Installed after the race.
class RacerRigs final : private EventReceiver {
public:
    explicit RacerRigs(const ContentFolder& content);

private:
    void OnLevelBuilding(const LevelBuildingEvent& event);
    void Rig(Racer& racer) const;

    std::vector<SceneNode> bikeNodes_;
    std::vector<SceneNode> riderNodes_;
    BoundingBox bikeBounds_;
    Vec3 focusOffset_;
    float frontWheelRadius_ = 0;
    float backWheelRadius_ = 0;
    std::vector<ClipEntry> clips_;
    std::vector<ClipEntry> optionalClips_;
    std::set<BikeId> bikesWithoutOptionalClips_;
};

}  // namespace quartermile
