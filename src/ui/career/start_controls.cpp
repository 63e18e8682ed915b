/*
 * Shows the bike, the difficulty and one start button for the open race, and turns a press into a
 * trigger. InitStartButton stores the track and its difficulty, which the display and the low-rank
 * handler read later. A press first sets up the race in the session, then FindFuelTrigger decides
 * whether a popup or a free start takes the place of the normal one. Fuel is taken at the press,
 * not when the button is shown.
 */
#include "ui/career/start_controls.h"

#include <optional>
#include <string>

#include "game/cheats/cheat.h"
#include "host/engine/format.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/sprites_storage.h"

namespace quartermile {
namespace {

constexpr std::string_view kStartRace = "GS_Tracks_to_GS_GamePlay";

/// The trigger that takes a start button's own place, because of the fuel or the cheat that lifts it.
std::optional<std::string_view> FindFuelTrigger(std::string_view startTrigger) {
    // An empty answer means that no other trigger applies and the caller goes on by itself, which
    // in the premium edition needs no fuel.
    if (!Build().VERSION_IS_FREEMIUM) return std::nullopt;
    // Answering with the start trigger itself makes the caller emit it at once, before it reaches
    // the step that takes fuel.
    if (Cheat::GetInstance().RacesDontRequireFuel) return startTrigger;

    const BikeId& bike = Session().playerBikeId;
    // Checked before the amount, so a bike that is being refuelled opens this popup even if its
    // fuel would be enough.
    if (GasolineManager::GetInstance().IsRefueling(bike)) return "to_GS_Popup_BikeIsRefueling";
    if (!Profile().IsEnoughFuelPoints(bike, CurrentRaceInfo().levelInfo.fuelNeeded)) return "to_GS_Popup_NeedsToRefuel";
    return std::nullopt;
}

}  // namespace

// The order of the last condition counts: the premium edition stops at its first half and loses no
// fuel, while the freemium one starts the race only if RemoveFuelPoints succeeds.
void StartRaceForFuel(std::string_view startTrigger) {
    if (const auto trigger = FindFuelTrigger(startTrigger)) {
        GameLogic::EmitTrigger(*trigger);
    } else if (!Build().VERSION_IS_FREEMIUM ||
               Profile().RemoveFuelPoints(Session().playerBikeId, CurrentRaceInfo().levelInfo.fuelNeeded)) {
        GameLogic::EmitTrigger(startTrigger);
    }
}

// `openedState_` has to be initialised before the buttons, because their lookups read it. Those
// lookups also hide the buttons of the other edition.
StartControls::StartControls(WidgetPtr openedState, ListenerGroup& listeners)
    : openedState_(std::move(openedState)),
      raceButton_(FindRaceButtonNormalRank()),
      raceButtonMediumRank_(FindRaceButtonMediumRank()),
      raceButtonLowRank_(FindRaceButtonLowRank()),
      lackOfFuelClue_(openedState_->Require("clue")) {
    if (Build().VERSION_IS_FREEMIUM) {
        // Required in the freemium edition, but merely looked for in the premium one, whose layout
        // may do without it. The member then stays null, which InitStartButton checks.
        refuelInstantButton_ = openedState_->Require<ButtonBox>("refuel_instant_btn");
    } else if (const WidgetPtr unused = openedState_->Find("refuel_instant_btn")) {
        unused->SetVisible(false);
    }

    using Released = ButtonBoxReleasedEvent;
    listeners.Add<Released, &StartControls::OnDefaultStartButtonReleasedEvent>(*raceButton_, this);
    listeners.Add<Released, &StartControls::OnDefaultStartButtonReleasedEvent>(*raceButtonMediumRank_, this);
    // The low-rank button has its own handler, since a hard race leads to a warning popup rather
    // than straight to the start.
    listeners.Add<Released, &StartControls::OnLowRankStartButtonReleasedEvent>(*raceButtonLowRank_, this);
}

// Keeps a pointer to `track`, which must therefore outlive these controls or be replaced by
// another call. Both fields are set first because ShowBikeInfo, NeedsRefuel and GetRaceButton
// depend on them.
ButtonPtr StartControls::InitStartButton(const TrackData& track) {
    track_ = &track;
    trackDifficulty_ = GetTrackDifficulty(track.recommendedBikeRating);
    ShowBikeInfo();
    if (refuelInstantButton_) refuelInstantButton_->SetVisible(false);
    lackOfFuelClue_->SetVisible(NeedsRefuel());

    ButtonPtr chosen = GetRaceButton(trackDifficulty_);
    for (const ButtonPtr& button : {raceButton_, raceButtonMediumRank_, raceButtonLowRank_}) {
        // Compares pointers, which works because GetRaceButton answers with one of these same
        // three.
        button->SetVisible(button == chosen);
        // Each shows the race's fuel, as a finished refuel and the boss lesson show one that was not chosen.
        if (Build().VERSION_IS_FREEMIUM) button->Require<TextLabel>("price")->SetText(Format("%u", track.neededFuel));
    }
    return chosen;
}

// Reads the bike, its rating and its fuel anew, so it suits a change in any of them. Before the
// first InitStartButton it does nothing.
void StartControls::Refresh() {
    if (track_) InitStartButton(*track_);
}

// Both ids must exist in the layout in either edition, as the one not used is looked up too in
// order to hide it.
ButtonPtr StartControls::FindRaceButton(std::string_view freemiumId, std::string_view premiumId) const {
    const auto freemium = openedState_->Require<ButtonBox>(freemiumId);
    const auto premium = openedState_->Require<ButtonBox>(premiumId);
    const bool isFreemium = Build().VERSION_IS_FREEMIUM;
    freemium->SetVisible(isFreemium);
    premium->SetVisible(!isFreemium);
    return isFreemium ? freemium : premium;
}

ButtonPtr StartControls::FindRaceButtonNormalRank() const { return FindRaceButton("race_btn", "race_btn_pre"); }

ButtonPtr StartControls::FindRaceButtonMediumRank() const {
    return FindRaceButton("race_medium_rank_btn", "race_medium_rank_btn_pre");
}

ButtonPtr StartControls::FindRaceButtonLowRank() const {
    return FindRaceButton("race_low_rank_btn", "race_low_rank_btn_pre");
}

// Needs `track_` to be set. The player's rating has two labels, a default and a red one for hard
// tracks, and just the visible one gets the text.
void StartControls::ShowBikeInfo() const {
    const WidgetPtr info = openedState_->Require("bike_info");
    const BikeId& bike = Session().playerBikeId;
    info->Require<Picture>("bike_pic")->SetSprite(Sprites().GetBikeIcon(bike));
    info->Require<TextLabel>("bike_name")->SetText(GameData::GetInstance().GetBikeDisplayForBikeId(bike).fullName);
    info->Require<TextLabel>("recommended_rank")->SetText(std::to_string(track_->recommendedBikeRating));

    const bool isHard = trackDifficulty_ == TrackDifficulty::Hard;
    info->Require("easy")->SetVisible(trackDifficulty_ == TrackDifficulty::Easy);
    info->Require("level_medium")->SetVisible(trackDifficulty_ == TrackDifficulty::Medium);
    info->Require("level_hard")->SetVisible(isHard);

    const auto defaultRank = info->Require<TextLabel>("current_rank_default");
    const auto redRank = info->Require<TextLabel>("current_rank_red");
    defaultRank->SetVisible(!isHard);
    redRank->SetVisible(isHard);
    (isHard ? redRank : defaultRank)->SetText(Format("%u", Session().playerBikeRating.rating));
}

// Having exactly the needed fuel is enough: with 3 needed, 3 gives false and 2 gives true. A bike
// already being refuelled also gives false, so the clue stays hidden and the button follows the
// difficulty; FindFuelTrigger still stops the press with its own popup.
bool StartControls::NeedsRefuel() const {
    if (!Build().VERSION_IS_FREEMIUM || Cheat::GetInstance().RacesDontRequireFuel) return false;
    const BikeId& bike = Session().playerBikeId;
    return Profile().GetBike(bike).currentFuelPoints < track_->neededFuel &&
           !GasolineManager::GetInstance().IsRefueling(bike);
}

ButtonPtr StartControls::GetRaceButton(TrackDifficulty difficulty) const {
    // Lack of fuel outranks the difficulty, so even an easy track gets the low-rank button while
    // the bike needs refuelling.
    if (NeedsRefuel() || difficulty == TrackDifficulty::Hard) return raceButtonLowRank_;
    return difficulty == TrackDifficulty::Easy ? raceButton_ : raceButtonMediumRank_;
}

void StartControls::OnDefaultStartButtonReleasedEvent() {
    // Must come before the fuel check, which reads the fuel needed from the current race and not
    // from `track_`.
    Session().SetupCurrentTrack();
    StartRaceForFuel(kStartRace);
}

void StartControls::OnLowRankStartButtonReleasedEvent() {
    Session().SetupCurrentTrack();
    // With the fuel cheat on, this trigger is the race start itself, so a hard race then begins
    // without the low-rank popup.
    if (const auto trigger = FindFuelTrigger(kStartRace)) {
        GameLogic::EmitTrigger(*trigger);
    } else if (trackDifficulty_ == TrackDifficulty::Hard) {
        // No fuel is taken on this path; the popup opens first.
        GameLogic::EmitTrigger("to_PreRaceLowRank_popup");
    }
}

}  // namespace quartermile
