#include "ui/ui_package.h"

#include "game/logic.h"
#include "ui/hosts.h"

namespace quartermile {

void LoadUIPackage() {
    Require(LoadRoot);
    Require(LoadDebugOverlay);
    Require(LoadMenuHost);
    Require(LoadPopUpHost);
}

}  // namespace quartermile
