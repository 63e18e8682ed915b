#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/engine/screen_layout.h"
#include "host/engine/widgets/boxes.h"
#include "host/services/gasoline_manager.h"
#include "ui/career/race_info_panel.h"
#include "ui/career/season_page.h"

namespace quartermile {

/// The career screen: a carousel with a page for each season, beside a panel that describes the selected race.
/// It is rebuilt from the profile at every load; what it remembers, it keeps in the session.
class CareerLayout final : public HostingLayout {
public:
    explicit CareerLayout(WidgetPtr root);

    void DidLoad() override;

    /// Ignores an index that no season has.
    void SetCurrentSeason(int seasonIndex);
    /// Redraws the panel for the race selected on the shown page.
    void UpdateRaceInfo();

    int GetCurrentSeasonIndex() const { return currentSeasonIndex_; }
    /// The season must exist.
    const SeasonPage& GetSeasonPage(int seasonIndex) const;

private:
    void WillUnload() override;

    void InitSeasonPages();
    WidgetPtr MakeDot(const progress::Season& season, int index, const Widget& dotTemplate,
                      const Widget& starTemplate) const;
    int GetSeasonsCount() const { return static_cast<int>(seasonPages_.size()); }

    void OnNextSeasonButtonReleasedEvent();
    void OnPreviousSeasonButtonReleasedEvent();
    void OnRefuelInstantButtonReleasedEvent();
    void OnBikeRefuelStartedEvent(const BikeRefuelStartedEvent& event);
    void OnBikeFinishedRefuelingEvent(const BikeRefuelFinishedEvent& event);

    const bool downloadedDLC_;
    std::optional<RaceInfoPanel> panel_;

    ButtonPtr nextSeasonButton_;
    ButtonPtr previousSeasonButton_;
    std::shared_ptr<ScrollBox> seasonPagesContainer_;
    /// Both by season index.
    std::vector<std::unique_ptr<SeasonPage>> seasonPages_;
    std::vector<WidgetPtr> dots_;
    int currentSeasonIndex_ = 0;
};

void LoadCareer();

}  // namespace quartermile
