/*
 * Turns the selection held by a SeasonPage into a visible state of the panel and, when the race
 * can be run, into the session's next race. Show hides the race states and then picks an update
 * method by track type. Open ladder, boss and side job races pass through ShowOpenRace, a reward
 * filler and SetUpRace. Finished races, a locked boss and star tasks are only described, so the
 * session keeps the race that was set up before. The same widgets serve one selection after
 * another, so what one kind of race makes visible stays until some call hides it.
 */
#include "ui/career/race_info_panel.h"

#include <array>
#include <string>

#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "ui/card.h"
#include "ui/race_info_configurator.h"
#include "ui/reward_boxes.h"

namespace quartermile {
namespace {

using progress::TrackState;

// The order matters: MarkPoints compares a point's position in the array with the current one, and
// the reward's point comes last.
constexpr std::array kSideJobPoints{"1", "2", "box"};
constexpr std::array kStarTaskPoints{"1", "2", "bp"};

void ShowCount(const Widget& block, int done, int total) {
    block.Require<TextLabel>("track_count")->SetText(Localizer::GetInstance().GetFraction(done, total));
}

/// Shows a state that tells only a name and a count.
void ShowSummary(Widget& state, std::string_view nameKey, int done, int total) {
    state.SetVisible(true);
    state.Require<TextLabel>("track_name")->SetText(Localize(nameKey));
    ShowCount(state, done, total);
}

// Serves ladder and boss races. The side job has its own block in the same rewards widget, so each
// of the two fillers first hides the other's block. Cell 1 takes the currency and cell 2 the
// prize, a chest for a ladder race or a blueprint for a boss. An item that does not fit the kind
// of race is skipped and its cell stays as it was.
void FillTrackRewards(const Widget& rewards, const TrackData& track) {
    rewards.Require("side_job")->SetVisible(false);
    const WidgetPtr block = rewards.Require("default");
    block->SetVisible(true);
    const WidgetPtr options = block->Require("rewards_opt");
    options->Require("one_reward")->SetVisible(false);
    const WidgetPtr slots = options->Require("two_rewards");
    slots->SetVisible(true);

    const bool isBoss = track.type == TrackType::Boss;
    const WidgetPtr second = slots->Require("2");
    const WidgetPtr blueprint = second->Require("blueprint");
    const auto quantity = second->Require<TextLabel>("quantity");
    for (int index = 0; index < kShownRewardItems; ++index) {
        const Reward item = track.reward.GetRewardItem(index);
        // Hard currency counts for bosses only. Both currencies go to cell 1, so if a boss reward
        // holds the two, the later item is the last one filled in.
        if (item.type == Reward::Type::SoftCurrency || (item.type == Reward::Type::HardCurrency && isBoss)) {
            FillCurrencyBox(*slots->Require("1"), item);
        } else if (item.type == Reward::Type::Chest && !isBoss) {
            // Chest and blueprint share this cell, and the previous race may have left the other
            // one visible, so each branch hides one as it shows the other.
            blueprint->SetVisible(false);
            second->Require("box")->SetVisible(true);
            quantity->SetVisible(true);
            quantity->SetText("1");
        } else if (item.type == Reward::Type::Blueprint && isBoss) {
            second->Require("box")->SetVisible(false);
            blueprint->SetVisible(true);
            FillBlueprintBox(*blueprint, item.blueprint);
            quantity->SetText(Format("%u", item.blueprint.count));
        }
    }
}

void FillSideJobReward(const Widget& rewards, const Reward& item) {
    rewards.Require("default")->SetVisible(false);
    const WidgetPtr block = rewards.Require("side_job");
    block->SetVisible(true);

    const bool isChest = item.type == Reward::Type::Chest;
    // Any other type leaves the block visible with its slot untouched.
    if (!isChest && item.type != Reward::Type::SoftCurrency) return;
    const WidgetPtr slot = block->Require("one_reward");
    const WidgetPtr chestBox = slot->Require("box_reward");
    const WidgetPtr currencyBox = slot->Require("currency_reward");
    chestBox->SetVisible(isChest);
    currencyBox->SetVisible(!isChest);
    if (isChest) {
        chestBox->Require<TextLabel>("quantity")->SetText("1");
        chestBox->Require("box")->SetVisible(true);
    } else {
        FillCurrencyBox(*currencyBox, item);
        currencyBox->Require("currency_icon")->SetVisible(true);
    }
}

/// Marks the point at `current` as active, those after it as inactive, and those before it as passed if they can.
void MarkPoints(const Widget& row, const std::array<const char*, 3>& ids, int current) {
    // With `current` at 1, the first point is passed, the second active and the third inactive. At
    // 3 or more, all the points lie before it and none is active.
    int position = 0;
    for (const char* id : ids) {
        const WidgetPtr point = row.Require(id);
        if (const WidgetPtr passed = point->FindChild("passed")) passed->SetVisible(position < current);
        point->RequireChild("active")->SetVisible(position == current);
        point->RequireChild("inactive")->SetVisible(position > current);
        ++position;
    }
}

void UpdateStarTaskBlueprint(const Widget& container, const Blueprint& blueprint) {
    FillBlueprintBox(container, blueprint);
}

}  // namespace

// Members are initialised in the order of their declaration, so raceInfoOpenedState_ must stay
// declared before startControls_, which is built from it.
RaceInfoPanel::RaceInfoPanel(const Widget& root, ListenerGroup& listeners)
    : listeners_(listeners),
      raceInfoClosedState_(root.Require("season_closed_state")),
      raceInfoPassedState_(root.Require("passed_state")),
      raceInfoLockedState_(root.Require("locked_state")),
      raceInfoOpenedState_(root.Require("opened_state")),
      raceInfoStarTasksState_(root.Require("opened_star_tasks")),
      startControls_(raceInfoOpenedState_, listeners) {}

void RaceInfoPanel::Show(const SeasonPage& page) {
    for (const WidgetPtr& state :
         {raceInfoPassedState_, raceInfoLockedState_, raceInfoOpenedState_, raceInfoStarTasksState_}) {
        state->SetVisible(false);
    }
    // This state follows the season and not the race, so it is set before the early return. A page
    // without a selected track shows this state or nothing.
    raceInfoClosedState_->SetVisible(page.IsLocked());
    if (!page.currentSelectedTrackInfo) return;

    // The selected type must belong to a selector that the page holds, because the page's pointer
    // for that kind is dereferenced without a test. A test ride draws nothing.
    switch (page.currentSelectedTrackInfo->type) {
        case TrackType::Normal: return UpdateLadderRaceInfo(page);
        case TrackType::Boss: return UpdateBossRaceInfo(page);
        case TrackType::SideJob: return UpdateSideJobRaceInfo(page);
        case TrackType::StarTask: return UpdateStarTasksInfo(*page.starTasks);
        case TrackType::TestRide: return;
    }
}

void RaceInfoPanel::UpdateLadderRaceInfo(const SeasonPage& page) {
    WriteLog("[CAREER][RACE INFO] Update ladder race info");
    const LadderRace& ladder = *page.ladderRace;
    // LadderRace reports only Unlocked or Completed, so these two branches cover it.
    if (page.currentTrackState == TrackState::Unlocked) {
        const WidgetPtr title = ShowOpenRace(*ladder.trackInfo, "STR_LADDER");
        ShowCount(*title, ladder.currentShownTrackIndex, ladder.ladderTracksCount);
        FillTrackRewards(*raceInfoOpenedState_->Require("rewards"), *ladder.trackInfo);
        SetUpRace(page.index, *ladder.trackInfo, ladder.currentTrackIndex);
    } else if (page.currentTrackState == TrackState::Completed) {
        ShowSummary(*raceInfoPassedState_, "STR_LADDER", ladder.ladderTracksCount, ladder.ladderTracksCount);
    }
}

void RaceInfoPanel::UpdateBossRaceInfo(const SeasonPage& page) {
    WriteLog("[CAREER][RACE INFO] Update boss race info");
    WriteLog("--------------BOSS TRACK STATE %d", page.currentTrackState);
    const BossRace& boss = *page.bossRace;
    switch (page.currentTrackState) {
        case TrackState::Unlocked:
            // The count shows bosses beaten, while the race needs the index of the boss to run.
            // With 2 of 4 beaten, the count is 2 of 4 and the race uses index 2, the third boss.
            ShowCount(*ShowOpenRace(*boss.trackInfo, "STR_BOSS"), boss.currentShownTrackIndex, boss.bossTracksCount);
            FillTrackRewards(*raceInfoOpenedState_->Require("rewards"), *boss.trackInfo);
            SetUpRace(page.index, *boss.trackInfo, boss.currentTrackIndex);
            break;
        case TrackState::Completed: {
            ShowSummary(*raceInfoPassedState_, "STR_BOSS", boss.bossTracksCount, boss.bossTracksCount);
            const WidgetPtr background = raceInfoPassedState_->Require("info_bg");
            // The passed state also serves ladders and star tasks, so their backgrounds and the
            // star task title are hidden here.
            background->Require("boss")->SetVisible(true);
            for (const char* id : {"side_job", "ladder", "star_tasks"}) background->Require(id)->SetVisible(false);
            raceInfoPassedState_->Require("top_star_tasks")->SetVisible(false);
            break;
        }
        case TrackState::Locked:
            WriteLog("--------BOSS TRACK IS CURRENTLY LOCKED!!!!!!!!!!!");
            // There is no SetUpRace call for a locked boss, so selecting it leaves the start
            // button and the session's race alone. BossRace fills in ladderRacesCountToUnlock for
            // this state only.
            ShowSummary(*raceInfoLockedState_, "STR_BOSS", boss.currentShownTrackIndex, boss.bossTracksCount);
            raceInfoLockedState_->Require<TextLabel>("TextArea")
                ->SetText(Format(Localize("STR_COMPL_MORE_LADDERS"), boss.ladderRacesCountToUnlock));
            break;
    }
}

void RaceInfoPanel::UpdateSideJobRaceInfo(const SeasonPage& page) {
    WriteLog("[CAREER][RACE INFO] Update side job race info");
    const SideJobRace& sideJob = *page.sideJobRace;
    ShowOpenRace(sideJob.sideJobInfo, "STR_SIDE_JOB");
    // The number of wins is the active position: after 1 win, point 1 is passed, point 2 is active
    // and the box is still inactive.
    MarkPoints(*raceInfoOpenedState_->Require("side_job_progress_3"), kSideJobPoints,
               Profile().GetSideJob(page.index).currentWonRaces);
    FillSideJobReward(*raceInfoOpenedState_->Require("rewards"), sideJob.GetNextReward());
    // A side job is a single track, so there is no index to pass on.
    SetUpRace(page.index, sideJob.sideJobInfo, std::nullopt);
}

void RaceInfoPanel::UpdateStarTasksInfo(const StarTasksWidget& starTasks) {
    const int completed = starTasks.completedTasksCount;
    // StarTasksWidget does not fill in its reward and blueprint once all tasks are done, so this
    // branch must return before they are read.
    if (starTasks.AreAllDone()) {
        ShowSummary(*raceInfoPassedState_, "STR_STAR_TASKS", completed, starTasks.totalTasksCount);
        raceInfoPassedState_->Require("top_default")->SetVisible(true);
        return;
    }

    Widget& state = *raceInfoStarTasksState_;
    state.SetVisible(true);
    const WidgetPtr top = state.Require("top");
    top->Require<TextLabel>("current_track")->SetText(std::to_string(completed));
    top->Require<TextLabel>("total_tracks")->SetText(std::to_string(starTasks.totalTasksCount));
    // The row shows one round of three tasks and starts again after each. With 7 tasks completed,
    // 7 % 3 = 1, so the second point is active; with 6, the first one is.
    MarkPoints(*state.Require("star_tasks_progress"), kStarTaskPoints, completed % int{kStarTaskPoints.size()});
    UpdateStarTaskReward(*state.Require("one_reward"), starTasks.actualReward);
    state.Require("two_rewards")->SetVisible(false);
    // A season whose stars bring no blueprint shows neither the blueprint nor the caption that names its stars.
    const WidgetPtr info = state.RequireChild("info");
    info->SetVisible(!starTasks.actualBlueprint.bikeId.empty());
    if (info->IsVisible()) UpdateStarTaskBlueprint(*info->Require("blueprint"), starTasks.actualBlueprint);
}

// A side job takes the ladder background but has a title block of its own. The block is returned
// so that the caller can write its count there; the side job, which shows none, ignores it.
WidgetPtr RaceInfoPanel::ShowOpenRace(const TrackData& track, std::string_view nameKey) const {
    raceInfoOpenedState_->SetVisible(true);
    const WidgetPtr background = raceInfoOpenedState_->Require("info_bg");
    background->Require("boss")->SetVisible(track.type == TrackType::Boss);
    background->Require("ladder")->SetVisible(track.type != TrackType::Boss);

    const WidgetPtr titles = raceInfoOpenedState_->Require("top")->Require("states");
    const WidgetPtr defaultTitle = titles->Require("top_default");
    const WidgetPtr sideJobTitle = titles->Require("side_job");
    const bool isSideJob = track.type == TrackType::SideJob;
    defaultTitle->SetVisible(!isSideJob);
    sideJobTitle->SetVisible(isSideJob);

    WidgetPtr title = isSideJob ? sideJobTitle : defaultTitle;
    title->Require<TextLabel>("track_name")->SetText(Localize(nameKey));
    title->Require<TextLabel>("track_length")
        ->SetText(track.length == TrackLength::HalfMile ? "$STR_CAREER_HALF_MILE" : "$STR_CAREER_QUARTER_MILE");
    return title;
}

// Each call replaces the session's race, so the open race shown last is the one kept there.
void RaceInfoPanel::SetUpRace(int seasonIndex, TrackData& track, std::optional<int> trackIndex) {
    startControls_.InitStartButton(track);
    Session().raceInfo = RaceInfoConfigurator().CreateRaceInfo(GameModeType::Default, seasonIndex, track, trackIndex);
    Session().SetLastPlayedTrackTypeForSeason(track.type, seasonIndex);
}

void RaceInfoPanel::UpdateStarTaskReward(Widget& rewardContainer, const Reward& reward) {
    rewardContainer.SetVisible(true);
    const WidgetPtr cardBox = FillStarRewardBox(rewardContainer, reward);
    // Without a card box, the previous button, its listener and the stored card are left as they
    // are.
    if (!cardBox) return;

    // A redraw can bring the same button again, and a second listener on it would open the card
    // info twice for one press. The old button is needed for the removal, so this comes before
    // cardButton_ is replaced.
    if (cardButton_) listeners_.RemoveFrom(*cardButton_);
    cardButton_ = cardBox->Require<ButtonBox>("card_btn");
    // The press comes after this call has ended and its handler gets no card, so the card is
    // stored in the panel.
    cardData_ = reward.card;
    listeners_.Add<ButtonBoxReleasedEvent, &RaceInfoPanel::OnUpgradeCardButtonReleased>(*cardButton_, this);
}

void RaceInfoPanel::OnUpgradeCardButtonReleased() { UI::ShowUpgradeCardInfo(cardData_); }

}  // namespace quartermile
