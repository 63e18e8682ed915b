#pragma once

#include <string>

#include "host/engine/host.h"

namespace quartermile {
namespace Cheats {

/// The developer switches; all off at start-up.
struct CheatParams final : Service<CheatParams> {
    bool RacesDontRequireFuel = false;
    bool FreeUpgrades = false;
    bool WithoutCheckEnoughCardsToUpgrade = false;
    bool UnlockStarTasksWithoutFinishingCareer = false;
    bool AllowStarTasksWithoutRequirements = false;
    bool UnlockHelmets = false;
    bool UnlockTrails = false;
    bool InstantWin = false;
    bool InstantLose = false;

    struct {
        bool ForcedFinish = false;
        bool StarTaskForced = false;
        bool DisableTutorial = false;
        bool UnlockSeasonUsed = false;
        int CurrentSeasonIdx = 0;
        int SkippedMinutes = 0;
    } Helper;
};

}  // namespace Cheats

/// On `Game`, from a button of the debug overlay.
struct DebugButtonReleasedEvent {
    std::string cheatId;
};

}  // namespace quartermile
