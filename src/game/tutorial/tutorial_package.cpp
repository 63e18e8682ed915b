/*
 * Pulls in the tutorial as one package: it requires the point factory first, then the FTUE,
 * situational and recollection packages.
 */
#include "game/tutorial/tutorial_package.h"

#include "game/logic.h"
#include "game/tutorial/factory.h"
#include "game/tutorial/points/ftue/ftue_package.h"
#include "game/tutorial/points/recollection/recollection_package.h"
#include "game/tutorial/points/situational/situational_package.h"

namespace quartermile {

void LoadTutorialPackage() {
    Require(LoadTutorialPointFactory);
    Require(LoadFtuePackage);
    Require(LoadSituationalPackage);
    Require(LoadRecollectionPackage);
}

}  // namespace quartermile
