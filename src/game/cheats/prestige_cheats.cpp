#include <algorithm>

#include "game/cheats/command_modules.h"
#include "host/engine/log.h"
#include "host/services/global_params.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "online/online_user.h"
#include "ui/profile/profile_level.h"

namespace quartermile {
namespace {

/// As last refreshed; in a first race that no menu has come before, it never was.
const ProfileLevel& KnownLevel() {
    const ProfileLevel& record = ProfileLevel::GetInstance();
    return record.level > 0 ? record : ProfileLevel::Update();
}

void GrantIfPositive(int points) {
    if (points > 0) Profile().IncreasePrestige(points);
}

/// Never past the last point of the highest level.
void IncreasePrestige(int points) {
    const GlobalParams& params = GlobalParams::GetInstance();
    const int highest = params.GetMaxDeclaredPrestigeLevel();
    const int cap = params.GetTotalPrestigeForLevel(highest) + params.GetPrestigePaceForLevel(highest) - 1;
    const int current = params.GetTotalPrestigeForLevel(KnownLevel().level) + KnownLevel().prestige;

    const int levelBefore = Profile().GetPlayerLevel();
    GrantIfPositive(std::min(cap - current, points));
    if (Profile().GetPlayerLevel() != levelBefore) PostProfileStatisticToLeaderboard();
}

/// To one point past the start of the next level; on the highest, to its last point.
void AddLevel() {
    const GlobalParams& params = GlobalParams::GetInstance();
    const ProfileLevel& known = KnownLevel();
    WriteLog("[CHEATS] Add level. Level before add: %d", known.level);
    const int highest = params.GetMaxDeclaredPrestigeLevel();
    if (known.level > highest) return;
    const int toNextLevel = params.GetPrestigePaceForLevel(known.level) - known.prestige;
    GrantIfPositive(known.level < highest ? toNextLevel + 1 : toNextLevel - 1);
}

/// To one point past the start of the level before.
void ReduceLevel() {
    if (const ProfileLevel& known = KnownLevel(); known.level > 1) {
        const int previousPace = GlobalParams::GetInstance().GetPrestigePaceForLevel(known.level - 1);
        Profile().DecreasePrestige(previousPace + known.prestige - 1);
    }
    PostProfileStatisticToLeaderboard();
}

template <int kPoints>
void AddPrestige() {
    IncreasePrestige(kPoints);
    TopBar::GetInstance().Update();
}

template <void (*kStep)(), int kLevels>
void StepLevels() {
    for (int level = 0; level < kLevels; ++level) {
        kStep();
        ProfileLevel::Update();
    }
    TopBar::GetInstance().Update();
    PostProfileStatisticToLeaderboard();
}

}  // namespace

void LoadPrestigeCheats() {
    RegisterDebugCommands({
        {"Add 1 prestige", AddPrestige<1>},
        {"Add 10 prestige", AddPrestige<10>},
        {"Add 100 prestige", AddPrestige<100>},
        {"Add 1000 prestige", AddPrestige<1000>},
        {"Add 1 level", StepLevels<AddLevel, 1>},
        {"Add 10 levels", StepLevels<AddLevel, 10>},
        {"Reduce 1 level", StepLevels<ReduceLevel, 1>},
        {"Reduce 10 levels", StepLevels<ReduceLevel, 10>},
    });
}

}  // namespace quartermile
