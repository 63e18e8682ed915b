#pragma once

#include <string_view>

#include "host/engine/widgets/controls.h"
#include "host/services/career_data.h"
#include "ui/track_difficulty.h"

namespace quartermile {

/// Takes the fuel of the race that is set up and emits `startTrigger`, or else opens the fitting fuel popup. The
/// premium edition and the fuel cheat start it for nothing.
void StartRaceForFuel(std::string_view startTrigger);

/// The player's bike, the difficulty and the start buttons of the career's open race. The buttons start the race that
/// is stored in the session.
class StartControls {
public:
    /// Listens to its buttons through the screen's `listeners`.
    StartControls(WidgetPtr openedState, ListenerGroup& listeners);

    /// Sets the controls up for the track, with exactly one start button visible, and answers with that button.
    ButtonPtr InitStartButton(const TrackData& track);
    /// Sets them up again for the same track, if there was one.
    void Refresh();

    /// Null in the premium edition.
    const ButtonPtr& GetRefuelInstantButton() const { return refuelInstantButton_; }

private:
    ButtonPtr FindRaceButton(std::string_view freemiumId, std::string_view premiumId) const;
    ButtonPtr FindRaceButtonNormalRank() const;
    ButtonPtr FindRaceButtonMediumRank() const;
    ButtonPtr FindRaceButtonLowRank() const;

    void ShowBikeInfo() const;
    bool NeedsRefuel() const;
    ButtonPtr GetRaceButton(TrackDifficulty difficulty) const;

    void OnDefaultStartButtonReleasedEvent();
    void OnLowRankStartButtonReleasedEvent();

    const WidgetPtr openedState_;
    const ButtonPtr raceButton_;
    const ButtonPtr raceButtonMediumRank_;
    const ButtonPtr raceButtonLowRank_;
    const WidgetPtr lackOfFuelClue_;
    ButtonPtr refuelInstantButton_;

    const TrackData* track_ = nullptr;
    TrackDifficulty trackDifficulty_ = TrackDifficulty::Easy;
};

}  // namespace quartermile
