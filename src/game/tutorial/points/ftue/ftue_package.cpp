/*
 * Loads the four tutorial steps in order, each by way of `Require`.
 */
#include "game/tutorial/points/ftue/ftue_package.h"

#include "game/logic.h"

namespace quartermile {

void LoadFtuePackage() {
    Require(LoadFtueStep1);
    Require(LoadFtueStep2);
    Require(LoadFtueStep3);
    Require(LoadFtueStep4);
}

}  // namespace quartermile
