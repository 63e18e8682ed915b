#include "game/game_package.h"

#include "game/logic.h"
#include "host/engine/log.h"
#include "ui/ui_package.h"

namespace quartermile {

void LoadGamePackage() {
    Require(LoadUIPackage);

    WriteLog("GameInit");
}

}  // namespace quartermile
