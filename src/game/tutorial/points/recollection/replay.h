#pragma once

#include <string>
#include <string_view>

#include "game/tutorial/lessons/race_point.h"
#include "game/tutorial/lessons/result_point.h"

namespace quartermile {

/// Ends a replay that has run its course, and opens the settings on the page from which it was started.
void ReturnToTutorialsPage();
/// Ends a replay whose race is left, and lets go of time and sound, which it may have been holding.
void AbandonReplay();
/// Abandons the replay if the loaded race goes while `listeners` last.
void AbandonReplayWithTheRace(ListenerGroup& listeners);

/// A replayed lesson is silent, and its pause menu keeps the way out.
RacePointSetup ReplaySetup(std::string_view overlay, std::string_view next);

/// A point of the first-time tutorial, from whose race the player is free to walk away.
template <class Point>
class Replayed : public Point {
public:
    using Point::Point;

protected:
    void OnStateEntered() override {
        Point::OnStateEntered();
        AbandonReplayWithTheRace(this->listeners_);
    }
};

/// The results of a replay: they show no level, as none is earned, and CONTINUE returns to the settings.
class ReplayResultPoint : public Replayed<ResultPoint> {
public:
    ReplayResultPoint(TutorialManager& owner, std::string id);

protected:
    void ProcessRaceResultLayout() override;

private:
    void OnContinueButtonReleased() final { ReturnToTutorialsPage(); }
};

}  // namespace quartermile
