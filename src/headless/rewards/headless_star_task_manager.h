#pragma once

#include <map>
#include <vector>

#include "headless/content/data_reader.h"
#include "headless/host_events.h"
#include "host/services/star_task.h"

namespace quartermile {

class ContentFolder;

/// Has every season's set built when the game starts, and refuses a task from which the logic left out an objective or
/// a requirement whose "ID" names no kind (throwing `ContentError`). Keeps the raced task's objectives subscribed for
/// as long as its level is loaded. The stars themselves are kept by the profile.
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
    /// Each task's definition as the file holds it, to name the place of a mistake.
    std::map<const Definition*, DataReader> taskData_;
    std::vector<StarTaskSet> sets_;
    /// Null unless the loaded level is a star task's.
    StarTaskPtr racedTask_;
};

}  // namespace quartermile
