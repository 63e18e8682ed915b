#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/engine/widgets/controls.h"
#include "host/services/career_data.h"
#include "host/services/career_progress.h"

namespace quartermile {

class SeasonPage;

/// The ladder and boss rewards have room for this many items.
inline constexpr int kShownRewardItems = 2;

/// The tile of one kind of race on an open season's page. It is filled once, when the page is built.
class RaceSelector : public EventReceiver {
public:
    virtual ~RaceSelector() = default;

    void Subscribe();
    void Unsubscribe() { listeners_.Clear(); }

    /// Makes this selector's race the page's selected one, shown as chosen on `button`.
    void Select(ButtonPtr button);

    /// The button that stands for the selector: that of its shown state.
    ButtonPtr activeButton;
    TrackData* trackInfo = nullptr;
    /// None for the star tasks, which have no one track.
    std::optional<progress::TrackState> trackState;

protected:
    RaceSelector(SeasonPage& seasonPage, std::string_view pressLogLine)
        : seasonPage_(seasonPage), pressLogLine_(pressLogLine) {}

    SeasonData& GetSeasonData() const;
    const progress::Season& GetSeasonProgress() const;
    /// Shows `shown` alone of `states`, and makes it the active button.
    void ShowState(const std::vector<ButtonPtr>& states, ButtonPtr shown);
    virtual void DidSelect() {}

    SeasonPage& seasonPage_;
    /// Those whose release selects the race.
    std::vector<ButtonPtr> buttons_;

private:
    void OnButtonReleased(const ButtonBoxReleasedEvent& event);

    std::string_view pressLogLine_;
};

class LadderRace final : public RaceSelector {
public:
    LadderRace(const Widget& container, SeasonPage& seasonPage);

    int ladderTracksCount = 0;
    /// None once every race is won.
    std::optional<int> currentTrackIndex;
    /// The races won.
    int currentShownTrackIndex = 0;

private:
    void FillRewards() const;
};

class BossRace final : public RaceSelector {
public:
    BossRace(const Widget& container, SeasonPage& seasonPage);

    int bossTracksCount = 0;
    /// That of the last boss once all are beaten.
    int currentTrackIndex = 0;
    /// The bosses beaten.
    int currentShownTrackIndex = 0;
    int ladderRacesCountToUnlock = 0;

private:
    void FillPictureAndPoints() const;
    void FillRewards() const;
};

class SideJobRace final : public RaceSelector {
public:
    SideJobRace(const WidgetPtr& container, SeasonPage& seasonPage);

    /// The item that the next win pays.
    Reward GetNextReward() const;

    TrackData& sideJobInfo;

private:
    void DidSelect() override;
};

class StarTasksWidget final : public RaceSelector {
public:
    StarTasksWidget(const Widget& container, SeasonPage& seasonPage);

    bool AreAllDone() const { return completedTasksCount == totalTasksCount; }

    int completedTasksCount = 0;
    int totalTasksCount = 0;
    /// These two are set only while tasks are left.
    Reward actualReward;
    Blueprint actualBlueprint;

private:
    /// Only its type has a meaning.
    TrackData starTaskRecord_;
};

/// How many of the season's bosses are beaten, counted up to the first that is not.
int LastCompletedBossTrackIndex(int seasonIndex);

}  // namespace quartermile
