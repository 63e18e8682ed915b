#include "ui/career/career.h"

#include "game/cheats/cheat.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/services/dlc_manager.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/popups/not_enough_currency_popup.h"
#include "ui/refueling.h"

namespace quartermile {
namespace {

void LightDot(const Widget& dot, bool on) {
    dot.Require("on")->SetVisible(on);
    dot.Require("off")->SetVisible(!on);
}

}  // namespace

CareerLayout::CareerLayout(WidgetPtr root) : HostingLayout(std::move(root)), downloadedDLC_(IS_DLC_LOADED()) {}

void CareerLayout::DidLoad() {
    TopBar::GetInstance().UpdateLocation(Localize("STR_TOP_BAR_CAREER"));
    WriteLog("Loaded");
    Cheat::CopyFuelSwitch();

    panel_.emplace(*root_, listeners_);
    if (const ButtonPtr& button = panel_->GetStartControls().GetRefuelInstantButton()) {
        listeners_.Add<ButtonBoxReleasedEvent, &CareerLayout::OnRefuelInstantButtonReleasedEvent>(*button, this);
    }

    InitSeasonPages();
    seasonPagesContainer_->SetManualScrollEnabled(false);

    listeners_.Add<&CareerLayout::OnBikeRefuelStartedEvent>(GasolineManager::GetInstance(), this);
    listeners_.Add<&CareerLayout::OnBikeFinishedRefuelingEvent>(GasolineManager::GetInstance(), this);
}

void CareerLayout::WillUnload() {
    for (const auto& page : seasonPages_) page->Unsubscribe();
    WriteLog("Unloaded");
}

void CareerLayout::SetCurrentSeason(int seasonIndex) {
    if (seasonIndex < 0 || seasonIndex >= GetSeasonsCount()) return;
    WriteLog("CURRENT SEASON %d", seasonIndex);
    WriteLog("SEASONS COUNT %d", GetSeasonsCount());

    const WidgetPtr& target = dots_[static_cast<std::size_t>(seasonIndex)];
    for (const WidgetPtr& dot : dots_) LightDot(*dot, dot == target);
    if (const WidgetPtr newSeasonMark = target->Find("notification")) newSeasonMark->SetVisible(false);

    currentSeasonIndex_ = seasonIndex;
    Session().currentSeasonIdx = seasonIndex;
    seasonPagesContainer_->ScrollToPage(seasonIndex, 0);
    UpdateRaceInfo();
}

void CareerLayout::UpdateRaceInfo() { panel_->Show(GetSeasonPage(currentSeasonIndex_)); }

const SeasonPage& CareerLayout::GetSeasonPage(int seasonIndex) const {
    Assert(seasonIndex >= 0 && seasonIndex < GetSeasonsCount(), "the career has no page for this season");
    return *seasonPages_[static_cast<std::size_t>(seasonIndex)];
}

void CareerLayout::InitSeasonPages() {
    using Released = ButtonBoxReleasedEvent;
    nextSeasonButton_ = root_->Require<ButtonBox>("next_btn");
    previousSeasonButton_ = root_->Require<ButtonBox>("prev_btn");
    listeners_.Add<Released, &CareerLayout::OnNextSeasonButtonReleasedEvent>(*nextSeasonButton_, this);
    listeners_.Add<Released, &CareerLayout::OnPreviousSeasonButtonReleasedEvent>(*previousSeasonButton_, this);

    const WidgetPtr dotTemplate = root_->Require("dot");
    const WidgetPtr starTemplate = root_->Require("star");
    const WidgetPtr dotRow = dotTemplate->GetParent();
    dotRow->RemoveAllChildren();

    seasonPagesContainer_ = root_->Require<ScrollBox>("seasons");
    const WidgetPtr openedTemplate = seasonPagesContainer_->Require("season_template");
    const WidgetPtr closedTemplate = seasonPagesContainer_->Require("season_closed_template");
    seasonPagesContainer_->RemoveAllChildren();

    for (const progress::Season& season : Profile().GetSeasons()) {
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

WidgetPtr CareerLayout::MakeDot(const progress::Season& season, int index, const Widget& dotTemplate,
                                const Widget& starTemplate) const {
    WidgetPtr dot = (season.AreStarTasksUnlocked() ? starTemplate : dotTemplate).Clone();
    dot->SetId(Format("dot_clone_%d", index));
    LightDot(*dot, false);
    if (!season.AreStarTasksUnlocked()) {
        const bool isNew =
            season.GetLadderTracksCount() > 0 && season.GetLadderTrack(0).state == progress::TrackState::Unlocked;
        dot->Require("download_notification")->SetVisible(index != 0 && !downloadedDLC_);
        dot->Require("notification")->SetVisible(isNew);
    }
    return dot;
}

void CareerLayout::OnNextSeasonButtonReleasedEvent() {
    const int index = currentSeasonIndex_ + 1;
    SetCurrentSeason(index);
    nextSeasonButton_->SetReadonly(index == GetSeasonsCount() - 1);
    previousSeasonButton_->SetReadonly(false);
}

void CareerLayout::OnPreviousSeasonButtonReleasedEvent() {
    const int index = currentSeasonIndex_ - 1;
    SetCurrentSeason(index);
    previousSeasonButton_->SetReadonly(index == 0);
    nextSeasonButton_->SetReadonly(false);
}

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

void LoadCareer() { UI::RegisterLayout<CareerLayout>("CareerLayout", "career/default"); }

}  // namespace quartermile
