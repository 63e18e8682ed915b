/*
 * Runs the career screen: a scrolling row of season pages, a row of dots that mirrors it, and a
 * panel for the chosen season's race. DidLoad creates the panel, builds pages and dots from the
 * profile's seasons and then listens for refuelling. SetCurrentSeason keeps the dots, the
 * session's season, the scroll position and the panel in step. Pages and dots share one index, so
 * they must be added in pairs and in the profile's order. The lists of needs name the widgets that
 * the career's resources must contain.
 */
#include "ui/career/career.h"

#include "game/cheats/cheat.h"
#include "host/engine/format.h"
#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/dlc_manager.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/card_info.h"
#include "ui/popups/not_enough_currency_popup.h"
#include "ui/refueling.h"

namespace quartermile {
namespace {

// Sets both pictures, so exactly one of them is visible whatever state the template was in.
void LightDot(const Widget& dot, bool on) {
    dot.Require("on")->SetVisible(on);
    dot.Require("off")->SetVisible(!on);
}

}  // namespace

// The state of the DLC is read once, when the screen is constructed. MakeDot uses this value for
// the dots it makes, so their download badges agree with each other.
CareerLayout::CareerLayout(WidgetPtr root) : HostingLayout(std::move(root)), downloadedDLC_(IS_DLC_LOADED()) {}

void CareerLayout::DidLoad() {
    TopBar::GetInstance().UpdateLocation(Localize("STR_TOP_BAR_CAREER"));
    WriteLog("Loaded");
    Cheat::CopyFuelSwitch();

    // The panel must exist before InitSeasonPages, whose last step, SetCurrentSeason, already
    // draws a season in it.
    panel_.emplace(*root_, listeners_);
    // Null where the layout has no such button, which the premium needs below allow; then there is
    // nothing to listen to.
    if (const ButtonPtr& button = panel_->GetStartControls().GetRefuelInstantButton()) {
        listeners_.Add<ButtonBoxReleasedEvent, &CareerLayout::OnRefuelInstantButtonReleasedEvent>(*button, this);
    }

    InitSeasonPages();
    // Possible only now, since InitSeasonPages is what finds the container. With scrolling by hand
    // switched off, the player cannot move to another page without the dots and the panel
    // following.
    seasonPagesContainer_->SetManualScrollEnabled(false);

    listeners_.Add<&CareerLayout::OnBikeRefuelStartedEvent>(GasolineManager::GetInstance(), this);
    listeners_.Add<&CareerLayout::OnBikeFinishedRefuelingEvent>(GasolineManager::GetInstance(), this);
}

void CareerLayout::WillUnload() {
    for (const auto& page : seasonPages_) page->Unsubscribe();
    WriteLog("Unloaded");
}

// Selects a season by its index. An index outside the range is ignored and leaves the present
// selection as it was: with 5 seasons, 0 to 4 are accepted, while -1 and 5 do nothing. The pages
// and dots must be complete before the call.
void CareerLayout::SetCurrentSeason(int seasonIndex) {
    if (seasonIndex < 0 || seasonIndex >= GetSeasonsCount()) return;
    WriteLog("CURRENT SEASON %d", seasonIndex);
    WriteLog("SEASONS COUNT %d", GetSeasonsCount());

    const WidgetPtr& target = dots_[static_cast<std::size_t>(seasonIndex)];
    for (const WidgetPtr& dot : dots_) LightDot(*dot, dot == target);
    // The needs of the star template name no notification, hence Find and the null check. Opening
    // a season counts as having seen it, so its mark goes out and stays out until MakeDot builds
    // the dots again.
    if (const WidgetPtr newSeasonMark = target->Find("notification")) newSeasonMark->SetVisible(false);

    currentSeasonIndex_ = seasonIndex;
    Session().currentSeasonIdx = seasonIndex;
    seasonPagesContainer_->ScrollToPage(seasonIndex, 0);
    // Comes last because the panel is given the page at currentSeasonIndex_, which is set just
    // above.
    UpdateRaceInfo();
}

void CareerLayout::UpdateRaceInfo() { panel_->Show(GetSeasonPage(currentSeasonIndex_)); }

// SetCurrentSeason ignores a bad index, but this method asserts, because it returns a reference
// and would have no page to refer to.
const SeasonPage& CareerLayout::GetSeasonPage(int seasonIndex) const {
    Assert(seasonIndex >= 0 && seasonIndex < GetSeasonsCount(), "the career has no page for this season");
    return *seasonPages_[static_cast<std::size_t>(seasonIndex)];
}

// Adds one page and one dot for each season of the profile, cloned or built from templates that
// lie in the layout, and ends by selecting the session's season. Meant to run once per load: it
// appends to seasonPages_ and dots_ and does not clear them first.
void CareerLayout::InitSeasonPages() {
    using Released = ButtonBoxReleasedEvent;
    nextSeasonButton_ = root_->Require<ButtonBox>("next_btn");
    previousSeasonButton_ = root_->Require<ButtonBox>("prev_btn");
    listeners_.Add<Released, &CareerLayout::OnNextSeasonButtonReleasedEvent>(*nextSeasonButton_, this);
    listeners_.Add<Released, &CareerLayout::OnPreviousSeasonButtonReleasedEvent>(*previousSeasonButton_, this);

    // The templates and the row are looked up before the row is emptied. The dot template is
    // itself a child of that row, so afterwards it could no longer be found in the tree or lead to
    // its parent. The pointers held here keep the templates usable for cloning.
    const WidgetPtr dotTemplate = root_->Require("dot");
    const WidgetPtr starTemplate = root_->Require("star");
    const WidgetPtr dotRow = dotTemplate->GetParent();
    dotRow->RemoveAllChildren();

    seasonPagesContainer_ = root_->Require<ScrollBox>("seasons");
    // The same order holds for the pages: both templates lie inside the container that is cleared
    // next.
    const WidgetPtr openedTemplate = seasonPagesContainer_->Require("season_template");
    const WidgetPtr closedTemplate = seasonPagesContainer_->Require("season_closed_template");
    seasonPagesContainer_->RemoveAllChildren();

    for (const progress::Season& season : Profile().GetSeasons()) {
        // Read before the new page is pushed, so the number of pages so far is the index of the
        // new one: the first season gets 0, the second 1.
        const int index = GetSeasonsCount();
        seasonPages_.push_back(std::make_unique<SeasonPage>(season, *openedTemplate, *closedTemplate, index, *this));
        seasonPagesContainer_->AddChild(seasonPages_.back()->widget);
        seasonPages_.back()->Subscribe();

        dots_.push_back(MakeDot(season, index, *dotTemplate, *starTemplate));
        dotRow->AddChild(dots_.back());
    }

    WriteLog("Current season InitSeasonPages()%d", Session().currentSeasonIdx);
    SetCurrentSeason(Session().currentSeasonIdx);
}

// Makes the dot for one season. A season with its star tasks unlocked gets the star template and
// no badges; only the plain dot has the two notifications, which are set here.
WidgetPtr CareerLayout::MakeDot(const progress::Season& season, int index, const Widget& dotTemplate,
                                const Widget& starTemplate) const {
    WidgetPtr dot = (season.AreStarTasksUnlocked() ? starTemplate : dotTemplate).Clone();
    dot->SetId(Format("dot_clone_%d", index));
    LightDot(*dot, false);
    if (!season.AreStarTasksUnlocked()) {
        // The count is checked first, so a season without ladder tracks is not asked for track 0.
        // A season is marked as new only while its first track is in the state Unlocked; in any
        // other state the mark stays hidden.
        const bool isNew =
            season.GetLadderTracksCount() > 0 && season.GetLadderTrack(0).state == progress::TrackState::Unlocked;
        // The first season never shows the download badge. The others show it if the DLC was not
        // loaded when the screen was constructed.
        dot->Require("download_notification")->SetVisible(index != 0 && !downloadedDLC_);
        dot->Require("notification")->SetVisible(isNew);
    }
    return dot;
}

// Next becomes readonly on the last page: with 5 seasons, a press at index 3 gives 4, which equals
// 5 - 1. After a step forward there is a page behind, so the other button is freed.
void CareerLayout::OnNextSeasonButtonReleasedEvent() {
    const int index = currentSeasonIndex_ + 1;
    SetCurrentSeason(index);
    nextSeasonButton_->SetReadonly(index == GetSeasonsCount() - 1);
    previousSeasonButton_->SetReadonly(false);
}

// The mirror case: a press at index 1 gives 0, which makes the back button readonly, and since
// there is now a page ahead the next button is freed.
void CareerLayout::OnPreviousSeasonButtonReleasedEvent() {
    const int index = currentSeasonIndex_ - 1;
    SetCurrentSeason(index);
    previousSeasonButton_->SetReadonly(index == 0);
    nextSeasonButton_->SetReadonly(false);
}

// The result of the transaction picks the branch. On success the whole panel is redrawn, so that
// it shows the bike as it is after the skipped refuelling; otherwise the popup about missing hard
// currency is opened and the panel stays as it is.
void CareerLayout::OnRefuelInstantButtonReleasedEvent() {
    if (RefuelAction::PerformTransaction::SkipRefueling(Session().playerBikeId)) {
        UpdateRaceInfo();
    } else {
        ThrowNotEnoughHardCurrencyPopUp();
    }
}

void CareerLayout::OnBikeRefuelStartedEvent(const BikeRefuelStartedEvent& event) {
    if (event.bike == Session().playerBikeId) UpdateRaceInfo();
}

void CareerLayout::OnBikeFinishedRefuelingEvent(const BikeRefuelFinishedEvent& event) {
    // Only the controls: redrawing the panel would draw a new opponent.
    if (event.bike == Session().playerBikeId) panel_->GetStartControls().Refresh();
}

namespace {

/// A star task's card prize has a button of its own in the box of each rarity.
WidgetNeeds StarTaskCardButtonNeeds() {
    WidgetNeeds needs;
    for (const Card::Rarity rarity : Card::kRarities) {
        // For the prefab name card_normal the path ends in card_reward/card_normal/card_btn. The
        // loop runs over Card::kRarities, so a rarity added there is covered without a change
        // here.
        needs.push_back(Need<ButtonBox>(Format("opened_star_tasks/rewards/one_reward/card_reward/%s/card_btn",
                                               CardInfo::RarityPrefabName(rarity))));
    }
    return needs;
}

// Puts the needs of the whole layout together from three lists: the widgets common to both
// editions, the card buttons by rarity, and those for the edition that runs. The edition is read
// during the call, so Build() has to be ready when LoadCareer runs.
WidgetNeeds CareerLayoutNeeds() {
    // In this edition the instant refuel button is required and race_btn must have a price. The
    // premium list below accepts a layout without the refuel button and asks for the _pre race
    // buttons instead.
    const WidgetNeeds freemium{Need("carousel/../race_medium_rank_btn"),
                               Need<ButtonBox>("opened_state/refuel_instant_btn"), Need<TextLabel>("race_btn/price")};
    const WidgetNeeds premium{Need("opened_state/?refuel_instant_btn"), Need("race_btn_pre"),
                              Need("race_medium_rank_btn_pre")};
    return Joined({{Need<TextLabel>("bike_info/bike_name"),
                    Need<Picture>("bike_info/bike_pic"),
                    Need<TextLabel>("bike_info/current_rank_default"),
                    Need<TextLabel>("bike_info/current_rank_red"),
                    Need("bike_info/easy"),
                    Need("bike_info/garage_btn"),
                    Need("bike_info/level_hard"),
                    Need("bike_info/level_medium"),
                    Need<TextLabel>("bike_info/recommended_rank"),
                    Need<Picture>("bike_logo"),
                    Need<TextLabel>("bike_name"),
                    Need<Picture>("bike_pic"),
                    Need("boss"),
                    Need<ButtonBox>("boss/boss_race_opened"),
                    Need("bottom"),
                    Need<ButtonBox>("card_btn"),
                    Need<Picture>("currency_icon"),
                    Need("default/rewards_opt"),
                    Need("dot"),
                    Need("dot/?notification"),
                    Need("dot/off"),
                    Need("dot/on"),
                    Need("ladder_race_opened"),
                    Need("locked_state"),
                    Need<TextLabel>("locked_state/TextArea"),
                    Need<TextLabel>("locked_state/track_count"),
                    Need<TextLabel>("locked_state/track_name"),
                    Need<ButtonBox>("next_btn"),
                    Need("opened_star_tasks"),
                    Need("opened_star_tasks/>info"),
                    Need("opened_star_tasks/info/blueprint"),
                    Need("opened_star_tasks/one_reward"),
                    Need("opened_star_tasks/rewards/one_reward/card_reward"),
                    Need("opened_star_tasks/rewards/one_reward/card_reward/blueprint"),
                    Need("opened_star_tasks/rewards/one_reward/card_reward/card_extreme"),
                    Need("opened_star_tasks/rewards/one_reward/card_reward/card_legendary"),
                    Need("opened_star_tasks/rewards/one_reward/card_reward/card_normal"),
                    Need("opened_star_tasks/rewards/one_reward/card_reward/card_special"),
                    Need<TextLabel>("opened_star_tasks/rewards/one_reward/card_reward/quantity"),
                    Need("opened_star_tasks/rewards/one_reward/currency_reward"),
                    Need("opened_star_tasks/star_tasks_progress"),
                    Need("opened_star_tasks/top"),
                    Need<TextLabel>("opened_star_tasks/top/current_track"),
                    Need<TextLabel>("opened_star_tasks/top/total_tracks"),
                    Need("opened_star_tasks/two_rewards"),
                    Need("opened_state"),
                    Need("opened_state/bike_info"),
                    Need("opened_state/clue"),
                    Need("opened_state/info_bg"),
                    Need("opened_state/info_bg/boss"),
                    Need("opened_state/info_bg/ladder"),
                    Need<ButtonBox>("opened_state/race_btn"),
                    Need<ButtonBox>("opened_state/race_btn_pre"),
                    Need<ButtonBox>("opened_state/race_low_rank_btn"),
                    Need<ButtonBox>("opened_state/race_low_rank_btn_pre"),
                    Need<ButtonBox>("opened_state/race_medium_rank_btn"),
                    Need<ButtonBox>("opened_state/race_medium_rank_btn_pre"),
                    Need("opened_state/rewards"),
                    Need("opened_state/top"),
                    Need("passed_state"),
                    Need("passed_state/info_bg/boss"),
                    Need("passed_state/info_bg/ladder"),
                    Need("passed_state/info_bg/side_job"),
                    Need("passed_state/info_bg/star_tasks"),
                    Need("passed_state/top_default"),
                    Need("passed_state/top_star_tasks"),
                    Need<TextLabel>("passed_state/track_count"),
                    Need<TextLabel>("passed_state/track_name"),
                    Need<Picture>("pic"),
                    Need<ButtonBox>("prev_btn"),
                    Need<TextLabel>("quantity"),
                    Need("rewards/default"),
                    Need("rewards/side_job"),
                    Need("rewards/side_job/one_reward/box_reward"),
                    Need("rewards/side_job/one_reward/box_reward/box"),
                    Need<TextLabel>("rewards/side_job/one_reward/box_reward/quantity"),
                    Need("rewards/side_job/one_reward/currency_reward"),
                    Need("rewards_opt/one_reward"),
                    Need("rewards_opt/two_rewards"),
                    Need("rewards_opt/two_rewards/1"),
                    Need("rewards_opt/two_rewards/2"),
                    Need("rewards_opt/two_rewards/2/blueprint"),
                    Need("rewards_opt/two_rewards/2/box"),
                    Need<TextLabel>("rewards_opt/two_rewards/2/quantity"),
                    Need("season_closed_state"),
                    Need<ScrollBox>("seasons"),
                    Need("seasons/season_closed_template"),
                    Need("seasons/season_template"),
                    Need("side_job_progress_3/1/>active"),
                    Need("side_job_progress_3/1/>inactive"),
                    Need("side_job_progress_3/1/?>passed"),
                    Need("side_job_progress_3/2/>active"),
                    Need("side_job_progress_3/2/>inactive"),
                    Need("side_job_progress_3/2/?>passed"),
                    Need("side_job_progress_3/box/>active"),
                    Need("side_job_progress_3/box/>inactive"),
                    Need("side_job_progress_3/box/?>passed"),
                    Need("side_job_race"),
                    Need("star"),
                    Need("star/off"),
                    Need("star/on"),
                    Need("star_tasks_progress/1"),
                    Need("star_tasks_progress/2"),
                    Need("star_tasks_progress/bp"),
                    Need("states/side_job"),
                    Need<TextLabel>("states/side_job/track_length"),
                    Need<TextLabel>("states/side_job/track_name"),
                    Need("states/top_default"),
                    Need<TextLabel>("states/top_default/track_count"),
                    Need<TextLabel>("states/top_default/track_length"),
                    Need<TextLabel>("states/top_default/track_name"),
                    Need("top/states")},
                   StarTaskCardButtonNeeds(),
                   Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

// A second list for career/default, which LoadCareer registers by resource and not by layout. It
// includes what MakeDot requires: both badges on the plain dot, and on the star no more than its
// on and off pictures.
WidgetNeeds CareerDefaultNeeds() {
    return {Need("dot/download_notification"),
            Need("dot/notification"),
            Need("dot/off"),
            Need("dot/on"),
            Need<ButtonBox>("season_closed_template/download_btn"),
            Need<TextLabel>("season_closed_template/season_name"),
            Need("star/off"),
            Need("star/on")};
}

WidgetNeeds CareerPartsBlueprintNeeds() {
    return {Need<Picture>("bike_logo"), Need<TextLabel>("bike_name"), Need<Picture>("bike_pic"), Need("bike_pic/..")};
}

WidgetNeeds CareerPartsBossHeadNeeds() {
    return {Need<Picture>("boss_pic"), Need("boss_progress"), Need("boss_progress/1"), Need("boss_progress/2"),
            Need("boss_progress/3")};
}

WidgetNeeds CareerPartsCardNeeds() { return {Need<Picture>("pic"), Need("pic/..")}; }

WidgetNeeds CareerPartsCurrencyNeeds() {
    return {Need<Picture>("currency_icon"), Need<TextLabel>("quantity"), Need("quantity/..")};
}

WidgetNeeds CareerPartsProgressNeeds() {
    return {Need<ProgressBar>("ladder_progress"), Need<TextLabel>("track_count")};
}

// One widget for each of three levels of difficulty. The id level_meduim is used with this
// spelling here and in the season page, while the panel's bike_info has level_medium, so the two
// cannot be exchanged.
WidgetNeeds CareerPartsRankNeeds() {
    return {Need("level_easy"), Need("level_hard"), Need("level_meduim"), Need<TextLabel>("recommended_rank")};
}

// A race has a button for each of its states: three for the boss (locked, opened, passed) and two
// each for the ladder and the star tasks (opened, passed), while the side job has a single one. A
// recommended rank is asked of the opened boss, the opened ladder and the side job, but not of the
// locked and passed states.
WidgetNeeds CareerSeasonPageNeeds() {
    return {Need("2/box"),
            Need("boss"),
            Need<ButtonBox>("boss/boss_race_locked"),
            Need<ButtonBox>("boss/boss_race_opened"),
            Need<ButtonBox>("boss/boss_race_passed"),
            Need<TextLabel>("boss_race_locked/TextArea"),
            Need<Picture>("boss_race_locked/boss_pic"),
            Need("boss_race_locked/boss_progress"),
            Need<Picture>("boss_race_opened/boss_pic"),
            Need("boss_race_opened/boss_progress"),
            Need("boss_race_opened/level_easy"),
            Need("boss_race_opened/level_hard"),
            Need("boss_race_opened/level_meduim"),
            Need("boss_race_opened/promo_corner"),
            Need<TextLabel>("boss_race_opened/recommended_rank"),
            Need("boss_race_opened/two_rewards"),
            Need("boss_race_opened/two_rewards/1"),
            Need("boss_race_opened/two_rewards/2"),
            Need<Picture>("boss_race_opened/two_rewards/2/bike_logo"),
            Need<TextLabel>("boss_race_opened/two_rewards/2/bike_name"),
            Need<Picture>("boss_race_opened/two_rewards/2/bike_pic"),
            Need("boss_race_opened/two_rewards/2/blueprint"),
            Need("boss_race_opened/two_rewards/2/box"),
            Need<TextLabel>("boss_race_passed/track_name"),
            Need("card_reward/blueprint"),
            Need("card_reward/card_extreme"),
            Need("card_reward/card_legendary"),
            Need("card_reward/card_normal"),
            Need("card_reward/card_special"),
            Need<TextLabel>("card_reward/quantity"),
            Need("ladder"),
            Need<ButtonBox>("ladder/ladder_race_opened"),
            Need<ButtonBox>("ladder/ladder_race_passed"),
            Need<ProgressBar>("ladder_race_opened/ladder_progress"),
            Need("ladder_race_opened/level_easy"),
            Need("ladder_race_opened/level_hard"),
            Need("ladder_race_opened/level_meduim"),
            Need<TextLabel>("ladder_race_opened/recommended_rank"),
            Need<TextLabel>("ladder_race_opened/track_count"),
            Need("ladder_race_opened/two_rewards"),
            Need<ProgressBar>("ladder_race_passed/ladder_progress"),
            Need<TextLabel>("ladder_race_passed/track_count"),
            Need("one_reward/box"),
            Need<Picture>("one_reward/currency_icon"),
            Need<TextLabel>("one_reward/quantity"),
            Need("rewards_card/one_reward"),
            Need<TextLabel>("season_name"),
            Need<ButtonBox>("side_job_race"),
            Need("side_job_race/level_easy"),
            Need("side_job_race/level_hard"),
            Need("side_job_race/level_meduim"),
            Need<TextLabel>("side_job_race/recommended_rank"),
            Need("side_job_race/rewards_card"),
            Need("star_tasks"),
            Need<ButtonBox>("star_tasks/star_tasks_opened"),
            Need<ButtonBox>("star_tasks/star_tasks_passed"),
            Need("star_tasks_opened/card_reward"),
            Need("star_tasks_opened/currency_reward"),
            Need<ProgressBar>("star_tasks_opened/ladder_progress"),
            Need("star_tasks_opened/promo_corner"),
            Need<TextLabel>("star_tasks_opened/track_count"),
            Need("two_rewards/1"),
            Need("two_rewards/2")};
}

}  // namespace

// Registers the needs of the season page and of the parts under their own resource paths, and the
// layout itself last. The path is what ties a list to its resource, so a resource that is moved or
// renamed needs the same change here.
void LoadCareer() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("career/season_page", CareerSeasonPageNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("career/parts/rank", CareerPartsRankNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("career/parts/progress", CareerPartsProgressNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("career/parts/currency", CareerPartsCurrencyNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("career/parts/card", CareerPartsCardNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("career/parts/boss_head", CareerPartsBossHeadNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("career/parts/blueprint", CareerPartsBlueprintNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("career/default", CareerDefaultNeeds());
    UI::RegisterLayout<CareerLayout>("CareerLayout", "career/default", CareerLayoutNeeds());
}

}  // namespace quartermile
