#include "support/game_test.h"
