#pragma once

#include <optional>
#include <string_view>

#include "ui/career/season_page.h"
#include "ui/career/start_controls.h"

namespace quartermile {

/// Describes the race selected on a season's page. Showing a race that can be run also sets it up as the next race,
/// with a newly drawn opponent, and makes its kind the season's last played one.
class RaceInfoPanel {
public:
    /// Listens to its buttons through the screen's `listeners`.
    RaceInfoPanel(const Widget& root, ListenerGroup& listeners);

    void Show(const SeasonPage& page);

    StartControls& GetStartControls() { return startControls_; }

private:
    void UpdateLadderRaceInfo(const SeasonPage& page);
    void UpdateBossRaceInfo(const SeasonPage& page);
    void UpdateSideJobRaceInfo(const SeasonPage& page);
    void UpdateStarTasksInfo(const StarTasksWidget& starTasks);

    /// Shows the opened state with the track's background and title, and answers with the title block.
    WidgetPtr ShowOpenRace(const TrackData& track, std::string_view nameKey) const;
    void SetUpRace(int seasonIndex, TrackData& track, std::optional<int> trackIndex);

    void UpdateStarTaskReward(Widget& rewardContainer, const Reward& reward);
    void OnUpgradeCardButtonReleased();

    ListenerGroup& listeners_;
    const WidgetPtr raceInfoClosedState_;
    const WidgetPtr raceInfoPassedState_;
    const WidgetPtr raceInfoLockedState_;
    const WidgetPtr raceInfoOpenedState_;
    const WidgetPtr raceInfoStarTasksState_;
    StartControls startControls_;

    ButtonPtr cardButton_;
    UpgradeCard cardData_;
};

}  // namespace quartermile
