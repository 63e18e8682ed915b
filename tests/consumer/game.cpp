// The game's own code, which reads the logic's headers under the game's flags alone.
#include "game/logic.h"
#include "host/engine/host.h"

int main() { return 0; }
