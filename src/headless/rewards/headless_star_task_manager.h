#pragma once

#include <map>
#include <vector>

#include "headless/host_events.h"
#include "host/services/star_task.h"

namespace quartermile {

class ContentFolder;

/// Has every season's set built when the game starts, and keeps the raced task's objectives subscribed for as long as
/// its level is loaded. The stars themselves are kept by the profile.
class HeadlessStarTaskManager final : public StarTaskManager, private EventReceiver {
public:
    explicit HeadlessStarTaskManager(const ContentFolder& content);

    const StarTaskSet& GetSet(int seasonIndex) const override;

private:
    void BuildSets();
    void OnLevelBuilding(const LevelBuildingEvent& event);
    void OnLevelClearing();
    void OnRaceDecided();

    std::map<const Definition*, TrackData> tracks_;
    std::vector<StarTaskSet> sets_;
    /// Null unless the loaded level is a star task's.
    StarTaskPtr racedTask_;
};

}  // namespace quartermile
