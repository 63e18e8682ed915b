#include "game/tutorial/tutorial_package.h"

#include "game/logic.h"
#include "game/tutorial/factory.h"

namespace quartermile {

void LoadTutorialPackage() { Require(LoadTutorialPointFactory); }

}  // namespace quartermile
