#pragma once

#include "host/engine/tasks.h"
#include "host/engine/widgets.h"
#include "ui/widget_animation.h"

namespace quartermile {

/// What decides the steps of the results screen's entry.
struct FinishAnimationSetup {
    bool playerWon = false;
    bool isTestRide = false;
    bool levelRaised = false;
    SkipFlag skip;
};

/// The entry of the results screen below `root`, whose coin rows are in place. It may request the level-up popup, and
/// ends by disabling the tap sensor.
TaskPtr MakeFinishAnimation(const Widget& root, const FinishAnimationSetup& setup);

/// The sounds that go with it. They keep their times when the animation is skipped, and refer to no widget.
TaskPtr MakeFinishSounds(int rowCount);

}  // namespace quartermile
