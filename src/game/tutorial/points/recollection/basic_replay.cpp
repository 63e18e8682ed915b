#include "game/tutorial/factory.h"
#include "game/tutorial/lessons/shifting_lesson.h"
#include "game/tutorial/lessons/starting_lesson.h"
#include "game/tutorial/points/recollection/recollection_package.h"
#include "game/tutorial/points/recollection/replay.h"
#include "ui/base.h"

namespace quartermile {

void LoadBasicReplay() {
    UI::RegisterLayout<HostingLayout>("RecollectionStartingPhaseTutorialLayout", StartingLesson::kResource);
    TutorialPointFactory::Register<Replayed<StartingLesson>>(
        "RecollectionStartingPhaseTutorialPoint",
        ReplaySetup("RecollectionStartingPhaseTutorialLayout", "RecollectionShiftingPhaseTutorialPoint"));

    UI::RegisterLayout<HostingLayout>("RecollectionShiftingPhaseTutorialLayout", ShiftingLesson::kResource);
    TutorialPointFactory::Register<Replayed<ShiftingLesson>>(
        "RecollectionShiftingPhaseTutorialPoint",
        ReplaySetup("RecollectionShiftingPhaseTutorialLayout", "RecollectionRaceResultTutorialPoint"));

    TutorialPointFactory::Register<ReplayResultPoint>("RecollectionRaceResultTutorialPoint");
}

}  // namespace quartermile
