#include "ui/ui_package.h"

#include "game/logic.h"
#include "ui/career/boss_message_popup.h"
#include "ui/career/career.h"
#include "ui/gameplay.h"
#include "ui/garage/garage.h"
#include "ui/hosts.h"
#include "ui/lobby.h"
#include "ui/popups/finish_common.h"
#include "ui/popups/pre_race_info.h"
#include "ui/popups/prestige_level_up.h"
#include "ui/popups/race_outcome_title.h"
#include "ui/top_bar.h"

namespace quartermile {

void LoadUIPackage() {
    Require(LoadLobby);
    Require(LoadGamePlay);
    Require(LoadRoot);
    Require(LoadTopBar);
    Require(LoadDebugOverlay);
    Require(LoadMenuHost);
    Require(LoadPopUpHost);
    Require(LoadGarage);
    Require(LoadFinishCommon);
    Require(LoadPrestigeLevelUp);
    Require(LoadPreRaceInfo);
    Require(LoadRaceOutcomeTitle);
    Require(LoadCareer);
    Require(LoadBossMessagePopup);
}

}  // namespace quartermile
