#include "ui/ui_package.h"

#include "game/logic.h"
#include "ui/hosts.h"
#include "ui/lobby.h"
#include "ui/popups/finish_common.h"
#include "ui/popups/prestige_level_up.h"
#include "ui/top_bar.h"

namespace quartermile {

void LoadUIPackage() {
    Require(LoadLobby);
    Require(LoadRoot);
    Require(LoadTopBar);
    Require(LoadDebugOverlay);
    Require(LoadMenuHost);
    Require(LoadPopUpHost);
    Require(LoadFinishCommon);
    Require(LoadPrestigeLevelUp);
}

}  // namespace quartermile
