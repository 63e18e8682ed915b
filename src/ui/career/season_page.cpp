/*
 * Builds one page of the career from a template and decides which race it opens with. The season's
 * state picks the template: a locked page gets a download button and no selectors, while an open
 * one builds its selectors and then selects the kind of race last played there. The selectors keep
 * a reference to the page and move its selection, so the page must stay at one address while they
 * live.
 */
#include "ui/career/season_page.h"

#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/dlc_manager.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"

namespace quartermile {

// IsLocked() is already used to choose the template, which works because `seasonState` is declared
// before `widget` and so is initialised first.
SeasonPage::SeasonPage(const progress::Season& seasonProgress, const Widget& openedSeasonTemplate,
                       const Widget& closedSeasonTemplate, int seasonIndex, CareerLayout& owner)
    : index(seasonIndex),
      careerLayout(owner),
      seasonState(seasonProgress.state),
      widget((IsLocked() ? closedSeasonTemplate : openedSeasonTemplate).Clone()) {
    widget->SetId(Format("season_page_%d", index));
    widget->Require<TextLabel>("season_name")->SetText(CareerData::GetInstance().GetSeasonTitle(index));

    if (IsLocked()) {
        downloadBtn_ = widget->Require<ButtonBox>("download_btn");
        downloadBtn_->SetVisible(!IS_DLC_LOADED());
        return;
    }

    const WidgetPtr ladder = widget->Require("ladder");
    const WidgetPtr boss = widget->Require("boss");
    const WidgetPtr stars = widget->Require("star_tasks");
    ladderRace.emplace(*ladder, *this);
    bossRace.emplace(*boss, *this);
    sideJobRace.emplace(widget->Require("side_job_race"), *this);
    starTasks.emplace(*stars, *this);

    const bool starTasksUnlocked = seasonProgress.AreStarTasksUnlocked();
    ladder->SetVisible(!starTasksUnlocked);
    boss->SetVisible(!starTasksUnlocked);
    stars->SetVisible(starTasksUnlocked);
    // Comes last, as it selects through a selector, and the four exist from here on.
    SelectLastPlayed(starTasksUnlocked);
}

void SeasonPage::Subscribe() {
    for (RaceSelector* selector : GetSelectors()) selector->Subscribe();
    if (downloadBtn_) listeners_.Add<ButtonBoxReleasedEvent, &SeasonPage::OnDownloadPressed>(*downloadBtn_, this);
}

void SeasonPage::Unsubscribe() {
    for (RaceSelector* selector : GetSelectors()) selector->Unsubscribe();
    listeners_.Clear();
}

// The early return matters: on a locked page the optionals are empty and must not be dereferenced.
// The pointers lead into the page itself and are valid as long as it is.
std::vector<RaceSelector*> SeasonPage::GetSelectors() {
    if (IsLocked()) return {};
    return {&*ladderRace, &*bossRace, &*sideJobRace, &*starTasks};
}

void SeasonPage::SelectLastPlayed(bool starTasksUnlocked) {
    const auto select = [this](RaceSelector& selector, std::string_view logLine) {
        WriteLog(logLine, index);
        selector.Select(selector.activeButton);
    };

    TrackType type = Session().GetLastPlayedTrackTypeForSeason(index);
    // Once the star tasks are unlocked the ladder and the boss are hidden, so a last race of
    // either kind selects the star tasks instead. A side job stays as it is.
    if (starTasksUnlocked && (type == TrackType::Normal || type == TrackType::Boss)) type = TrackType::StarTask;
    switch (type) {
        case TrackType::StarTask: return select(*starTasks, "--- Season index: %u | Track type: STAR TASK");
        case TrackType::Normal: return select(*ladderRace, "--- Season index: %u | Track type: LADDER");
        case TrackType::Boss: return select(*bossRace, "--- Season index: %u | Track type: BOSS");
        case TrackType::SideJob: return select(*sideJobRace, "--- Season index: %u | Track type: SIDE JOB");
        // A test ride has no selector, so the page starts with nothing selected and a null
        // `currentSelectedTrackInfo`.
        case TrackType::TestRide: return;
    }
}

void SeasonPage::OnDownloadPressed() {
    WriteLog("Download button pressed");
    GameLogic::EmitTrigger("to_GS_PopUp_DLC");
}

}  // namespace quartermile
