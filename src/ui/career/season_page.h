#pragma once

#include <optional>
#include <vector>

#include "ui/career/race_selectors.h"

namespace quartermile {

class CareerLayout;

/// One page of the career's carousel. A locked season has no selectors; an open one has all four, some hidden.
class SeasonPage final : public EventReceiver {
public:
    SeasonPage(const progress::Season& seasonProgress, const Widget& openedSeasonTemplate,
               const Widget& closedSeasonTemplate, int seasonIndex, CareerLayout& owner);

    void Subscribe();
    void Unsubscribe();

    bool IsLocked() const { return seasonState == progress::Season::State::Locked; }

    const int index;
    CareerLayout& careerLayout;
    const progress::Season::State seasonState;
    const WidgetPtr widget;

    std::optional<LadderRace> ladderRace;
    std::optional<BossRace> bossRace;
    std::optional<SideJobRace> sideJobRace;
    std::optional<StarTasksWidget> starTasks;

    // The selection, which the selectors move. Null while no race is selected.
    ButtonPtr lastPressedButton;
    TrackData* currentSelectedTrackInfo = nullptr;
    progress::TrackState currentTrackState = progress::TrackState::Locked;

private:
    std::vector<RaceSelector*> GetSelectors();
    void SelectLastPlayed(bool starTasksUnlocked);
    void OnDownloadPressed();

    ButtonPtr downloadBtn_;
};

}  // namespace quartermile
