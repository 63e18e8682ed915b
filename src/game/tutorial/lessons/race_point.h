#pragma once

#include <string>
#include <string_view>

#include "game/tutorial/screen_point.h"
#include "game/tutorial/screen_utilities.h"

namespace quartermile {

/// What sets a race point apart from its twin in another tutorial.
struct RacePointSetup {
    /// The layout that holds a lesson's tips.
    std::string_view overlay;
    std::string_view next;
    PointLog log;
    void (*processPauseWidget)(Widget& pauseRoot) = ProcessPauseWidget;
    bool allowsBackKey = true;
};

/// Sees the player through one race, with a stripped pause menu, and hands over at the finish line. As it is, it
/// teaches nothing; the lessons build on it.
class RacePoint : public ScreenPoint {
public:
    RacePoint(TutorialManager& owner, std::string id, RacePointSetup setup);

protected:
    void OnInit() override;
    void OnStateEntered() override;
    void OnLayoutDetached() override;

    /// Whether the race of this activation is on screen, under the lesson's overlay.
    bool IsTeaching() const { return inActionPhase_ && overlay_; }
    void Freeze(float transitionMs);
    void Thaw(float transitionMs);
    void ResumeSounds();

    const RacePointSetup setup_;

private:
    void OnGamePauseEntered(const EnteredGamePauseEvent& event);
    void OnRaceEventFinished();

    bool inActionPhase_ = false;
};

}  // namespace quartermile
