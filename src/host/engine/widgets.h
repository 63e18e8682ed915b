#pragma once

// The widgets that nearly every screen uses.

#include "host/engine/widgets/boxes.h"
#include "host/engine/widgets/controls.h"
#include "host/engine/widgets/displays.h"
