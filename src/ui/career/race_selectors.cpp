/*
 * Builds the race buttons of a season page from the career data and the player's progress, and
 * holds what the info panel needs to describe the races. A constructor works out the current
 * track, shows the button for its state through ShowState and fills it; Subscribe attaches the
 * listeners afterwards. A press goes to Select, which writes the selection into the shared
 * SeasonPage, then the panel is redrawn from that page and DidSelect runs. The buttons are filled
 * in the constructors only, so new progress appears on them when the selectors are built again.
 */
#include "ui/career/race_selectors.h"

#include <algorithm>
#include <string>

#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/game_logic.h"
#include "host/services/player_profile.h"
#include "host/services/sprites_storage.h"
#include "ui/career/career.h"
#include "ui/career/season_page.h"
#include "ui/reward_boxes.h"
#include "ui/track_difficulty.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

using progress::TrackState;

constexpr float kProgressTransitionMs = 100;
constexpr int kBossPointsInLayout = 3;

void ShowRankAndDifficulty(const Widget& state, const TrackData& track) {
    state.Require<TextLabel>("recommended_rank")->SetText(Format("%u", track.recommendedBikeRating));
    const TrackDifficulty difficulty = GetTrackDifficulty(track.recommendedBikeRating);
    state.Require("level_easy")->SetVisible(difficulty == TrackDifficulty::Easy);
    state.Require("level_meduim")->SetVisible(difficulty == TrackDifficulty::Medium);
    state.Require("level_hard")->SetVisible(difficulty == TrackDifficulty::Hard);
}

void ShowProgress(const Widget& state, int done, int total) {
    state.Require<TextLabel>("track_count")->SetText(Localizer::GetInstance().GetFraction(done, total));
    // Equal numbers give a full bar without dividing, which also covers 0 of 0.
    const float share = done == total ? 1 : static_cast<float>(done) / static_cast<float>(total);
    state.Require<ProgressBar>("ladder_progress")->SetValue(share, kProgressTransitionMs);
}

}  // namespace

// Counts the beaten bosses from the start up to the first one not completed, so the result is also
// the index of the next boss. Completed, Completed, Unlocked gives 2. When all are beaten it
// equals the number of tracks and is no longer a valid index.
int LastCompletedBossTrackIndex(int seasonIndex) {
    const auto count = std::ssize(CareerData::GetInstance().GetSeason(seasonIndex).GetBossTracks());
    const progress::Season& season = Profile().GetSeason(seasonIndex);
    int beaten = 0;
    while (beaten < count && season.GetBossTrack(beaten).state == TrackState::Completed) ++beaten;
    return beaten;
}

// Must run after the derived constructor, because that is where buttons_ is filled; during the
// base constructor the list would still be empty.
void RaceSelector::Subscribe() {
    for (const ButtonPtr& button : buttons_) listeners_.Add<&RaceSelector::OnButtonReleased>(*button, this);
}

void RaceSelector::Select(ButtonPtr button) {
    // The old button is cleared before the new one is marked, so pressing the selected button
    // again leaves it selected.
    if (seasonPage_.lastPressedButton) seasonPage_.lastPressedButton->SetSelected(false);
    button->SetSelected(true);
    seasonPage_.lastPressedButton = std::move(button);
    seasonPage_.currentSelectedTrackInfo = trackInfo;
    // A selector without a state, such as the star tasks, leaves the page with the state of the
    // previous selection.
    if (trackState) seasonPage_.currentTrackState = *trackState;
}

SeasonData& RaceSelector::GetSeasonData() const { return CareerData::GetInstance().GetSeason(seasonPage_.index); }

const progress::Season& RaceSelector::GetSeasonProgress() const { return Profile().GetSeason(seasonPage_.index); }

void RaceSelector::ShowState(const std::vector<ButtonPtr>& states, ButtonPtr shown) {
    // `shown` has to be one of `states`, or all of them end up hidden. The filling code works on
    // activeButton, so it must come after this call.
    for (const ButtonPtr& state : states) state->SetVisible(state == shown);
    activeButton = std::move(shown);
}

void RaceSelector::OnButtonReleased(const ButtonBoxReleasedEvent& event) {
    // The panel reads its race from the page, so the selection has to be written before the
    // redraw.
    Select(event.button);
    seasonPage_.careerLayout.UpdateRaceInfo();
    DidSelect();
    WriteLog(pressLogLine_);
}

LadderRace::LadderRace(const Widget& container, SeasonPage& seasonPage)
    : RaceSelector(seasonPage, "Ladder race pressed event") {
    const auto openedState = container.Require<ButtonBox>("ladder_race_opened");
    const auto passedState = container.Require<ButtonBox>("ladder_race_passed");
    buttons_ = {openedState, passedState};

    const progress::Season& season = GetSeasonProgress();
    ladderTracksCount = season.GetLadderTracksCount();
    // Stops at the first unlocked track. If there is none, the ladder counts as completed.
    for (int index = 0; index < ladderTracksCount && !currentTrackIndex; ++index) {
        if (season.GetLadderTrack(index).state == TrackState::Unlocked) currentTrackIndex = index;
    }
    // With track 4 unlocked out of 10, the shown count is 4 and the bar stands at 0.4. A completed
    // ladder shows 10 of 10 and describes its last track, index 9. The season needs at least one
    // ladder track, or that fallback index would be -1.
    currentShownTrackIndex = currentTrackIndex.value_or(ladderTracksCount);
    trackInfo = &GetSeasonData().GetLadderTrack(currentTrackIndex.value_or(ladderTracksCount - 1));
    trackState = currentTrackIndex ? TrackState::Unlocked : TrackState::Completed;

    ShowState(buttons_, currentTrackIndex ? openedState : passedState);
    ShowProgress(*activeButton, currentShownTrackIndex, ladderTracksCount);
    if (currentTrackIndex) {
        ShowRankAndDifficulty(*activeButton, *trackInfo);
        FillRewards();
    }
}

void LadderRace::FillRewards() const {
    const WidgetPtr cells = activeButton->Require("two_rewards");
    for (int index = 0; index < kShownRewardItems; ++index) {
        const Reward item = trackInfo->reward.GetRewardItem(index);
        // Only soft currency and chests have a place on the ladder button; other items are not
        // shown.
        if (item.type == Reward::Type::SoftCurrency) FillCurrencyBox(*cells->Require("1"), item);
        if (item.type == Reward::Type::Chest) cells->Require("2")->Require("box")->SetVisible(true);
    }
}

BossRace::BossRace(const Widget& container, SeasonPage& seasonPage)
    : RaceSelector(seasonPage, "Boss race pressed event") {
    const auto openedState = container.Require<ButtonBox>("boss_race_opened");
    const auto passedState = container.Require<ButtonBox>("boss_race_passed");
    const auto lockedState = container.Require<ButtonBox>("boss_race_locked");
    buttons_ = {openedState, passedState, lockedState};

    std::vector<TrackData>& tracks = GetSeasonData().GetBossTracks();
    bossTracksCount = static_cast<int>(tracks.size());
    currentShownTrackIndex = LastCompletedBossTrackIndex(seasonPage.index);
    // Once all bosses are beaten, the count is one past the end, so the last boss is used: with 3
    // of 3 beaten, the index is 2. The season needs at least one boss.
    currentTrackIndex = std::min(currentShownTrackIndex, bossTracksCount - 1);
    const progress::Track& boss = GetSeasonProgress().GetBossTrack(currentTrackIndex);
    // Points into the season's own vector, so that vector must not be resized while this selector
    // is in use.
    trackInfo = &tracks[static_cast<std::size_t>(currentTrackIndex)];
    trackState = boss.state;

    switch (boss.state) {
        case TrackState::Completed:
            WriteLog("COMPLETED BOSS");
            ShowState(buttons_, passedState);
            passedState->Require<TextLabel>("track_name")->SetText("$STR_BOSS");
            break;
        case TrackState::Unlocked:
            WriteLog("UNLOCKED BOSS");
            ShowState(buttons_, openedState);
            openedState->Require("promo_corner")->SetVisible(false);
            FillPictureAndPoints();
            ShowRankAndDifficulty(*openedState, *trackInfo);
            FillRewards();
            break;
        case TrackState::Locked:
            WriteLog("LOCKED BOSS");
            ladderRacesCountToUnlock = boss.ladderTracksCountToUnlock;
            ShowState(buttons_, lockedState);
            FillPictureAndPoints();
            lockedState->Require<TextLabel>("TextArea")
                ->SetText(Format(Localize("STR_MORE_LADDERS"), ladderRacesCountToUnlock));
            break;
    }
}

void BossRace::FillPictureAndPoints() const {
    activeButton->Require<Picture>("boss_pic")->SetSprite(Sprites().GetBossBackgroundSprite(seasonPage_.index + 1));

    // The first and the last point close the row, so only the middle one is repeated.
    const WidgetPtr points = activeButton->Require("boss_progress");
    // The layout's row has points 1, 2 and 3. For 5 bosses, point 3 first becomes point 5, then
    // copies of point 2 are inserted as 3 and 4. Renaming first keeps the id 3 unique. The method
    // expects an untouched row, since a second run would rename a copy.
    if (bossTracksCount > kBossPointsInLayout) points->Require("3")->SetId(std::to_string(bossTracksCount));
    for (int number = kBossPointsInLayout; number < bossTracksCount; ++number) {
        const WidgetPtr point = points->Require("2")->Clone();
        point->SetId(std::to_string(number));
        // The position counts from zero, so point 3 goes to position 2, right after point 2. This
        // relies on the points being the first children of the row.
        points->AddChild(point, number - 1, InsertMode::Insert);
    }
    for (int number = 1; number <= bossTracksCount; ++number) {
        // A point is visible for each beaten boss: with 2 of 5 beaten, 1 and 2 are shown and 3 to
        // 5 are hidden.
        points->Require(std::to_string(number))->SetVisible(number <= currentShownTrackIndex);
    }
}

void BossRace::FillRewards() const {
    const WidgetPtr cells = activeButton->Require("two_rewards");
    for (int index = 0; index < kShownRewardItems; ++index) {
        const Reward item = trackInfo->reward.GetRewardItem(index);
        if (item.type == Reward::Type::SoftCurrency || item.type == Reward::Type::HardCurrency) {
            FillCurrencyBox(*cells->Require("1"), item);
        } else if (item.type == Reward::Type::Blueprint) {
            // Here the box stays visible together with the blueprint, unlike in the info panel,
            // where the blueprint replaces it.
            const WidgetPtr cell = cells->Require("2");
            cell->Require("box")->SetVisible(true);
            cell->Require("blueprint")->SetVisible(true);
            FillBlueprintBox(*cell, item.blueprint);
        }
    }
}

SideJobRace::SideJobRace(const WidgetPtr& container, SeasonPage& seasonPage)
    : RaceSelector(seasonPage, "SideJob race pressed event"), sideJobInfo(GetSeasonData().GetSideJobTrack()) {
    activeButton = Widget::Cast<ButtonBox>(container);
    buttons_ = {activeButton};
    trackInfo = &sideJobInfo;
    trackState = TrackState::Unlocked;

    // Only the first season can withhold its side job. The button is still filled in below.
    if (seasonPage.index == 0 && !Profile().IsSideJobUnlocked(0)) {
        UI::SetOffered(*container, false);
    }
    ShowRankAndDifficulty(*container, sideJobInfo);

    const WidgetPtr cell = container->Require("rewards_card")->Require("one_reward");
    const Reward item = GetNextReward();
    if (item.type == Reward::Type::SoftCurrency) {
        FillCurrencyBox(*cell, item);
        cell->Require("currency_icon")->SetVisible(true);
        cell->Require("box")->SetVisible(false);
    } else if (item.type == Reward::Type::Chest) {
        cell->Require("1")->SetVisible(true);
        cell->Require("box")->SetVisible(true);
    }
}

Reward SideJobRace::GetNextReward() const {
    const progress::SideJob& job = GetSeasonProgress().GetSideJob();
    // The cycle is one longer than racesForPriceCount. With a value of 2, the wins 0, 1 and 2 give
    // items 0, 1 and 2, and 3 wins start again at item 0. The reward therefore needs
    // racesForPriceCount + 1 items.
    return sideJobInfo.reward.GetRewardItem(job.currentWonRaces % (job.racesForPriceCount + 1));
}

// Runs after a press, once the panel is redrawn; a call to Select alone does not send the event.
void SideJobRace::DidSelect() { GameLogic::GetEventTarget().Dispatch(SideJobSelectedEvent{}); }

StarTasksWidget::StarTasksWidget(const Widget& container, SeasonPage& seasonPage)
    : RaceSelector(seasonPage, "Star task widget pressed event") {
    // Star tasks are not a track, but the panel ignores a page without track info and chooses its
    // view by type, so a record with just the type is supplied. The pointer leads into this
    // object, which must stay in place while it is selected.
    starTaskRecord_.type = TrackType::StarTask;
    trackInfo = &starTaskRecord_;

    const progress::StarTasks& tasks = GetSeasonProgress().GetStarTask();
    completedTasksCount = tasks.GetCompletedTasksWithinAllSlotsCount();
    totalTasksCount = tasks.GetTotalTasksWithinAllSlotsCount();

    const auto openedState = container.Require<ButtonBox>("star_tasks_opened");
    const auto passedState = container.Require<ButtonBox>("star_tasks_passed");
    // AreAllDone is asked here, so both counts have to be read first. Only the shown button is
    // then kept for listening.
    ShowState({openedState, passedState}, AreAllDone() ? passedState : openedState);
    buttons_ = {activeButton};
    ShowProgress(*activeButton, completedTasksCount, totalTasksCount);
    if (AreAllDone()) return;

    actualReward = tasks.GetActualReward();
    actualBlueprint = tasks.GetActualBlueprint();
    openedState->Require("promo_corner")->SetVisible(false);
    FillStarRewardBox(*openedState, actualReward);
}

}  // namespace quartermile
