/*
 * Passes the three replay loaders to Require, starting with the basic lessons.
 */
#include "game/tutorial/points/recollection/recollection_package.h"

#include "game/logic.h"

namespace quartermile {

void LoadRecollectionPackage() {
    Require(LoadBasicReplay);
    Require(LoadNitroReplay);
    Require(LoadExtremeNitroReplay);
}

}  // namespace quartermile
