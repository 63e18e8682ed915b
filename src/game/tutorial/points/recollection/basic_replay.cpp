/*
 * Registers the basic replay as a chain of three points: starting, shifting and the race result.
 * Both lessons are wrapped in Replayed, which abandons them when the level unloads, and each gets
 * an overlay built from the lesson's own resource. The names tie it all together: ReplaySetup
 * takes the name of an overlay and that of the following point, so both must match a registration
 * here.
 */
#include "game/tutorial/factory.h"
#include "game/tutorial/lessons/shifting_lesson.h"
#include "game/tutorial/lessons/starting_lesson.h"
#include "game/tutorial/points/recollection/recollection_package.h"
#include "game/tutorial/points/recollection/replay.h"
#include "ui/base.h"

namespace quartermile {

namespace {

WidgetNeeds RecollectionShiftingPhaseTutorialLayoutNeeds() {
    return {Need("acceleration_start"),     Need("acceleration_start/messages_templates"),
            Need("messages_templates/2"),   Need("tacho_zone"),
            Need("tacho_zone_dont_forget"), Need("tacho_zone_red")};
}

WidgetNeeds RecollectionStartingPhaseTutorialLayoutNeeds() {
    return {
        Need("acceleration"), Need("acceleration_green"), Need("acceleration_red_high"), Need("acceleration_red_low"),
        Need("final"),        Need("final/continue_btn")};
}

}  // namespace

void LoadBasicReplay() {
    UI::RegisterLayout<HostingLayout>("RecollectionStartingPhaseTutorialLayout", StartingLesson::kResource,
                                      RecollectionStartingPhaseTutorialLayoutNeeds());
    TutorialPointFactory::Register<Replayed<StartingLesson>>(
        "RecollectionStartingPhaseTutorialPoint",
        ReplaySetup("RecollectionStartingPhaseTutorialLayout", "RecollectionShiftingPhaseTutorialPoint"));

    UI::RegisterLayout<HostingLayout>("RecollectionShiftingPhaseTutorialLayout", ShiftingLesson::kResource,
                                      RecollectionShiftingPhaseTutorialLayoutNeeds());
    TutorialPointFactory::Register<Replayed<ShiftingLesson>>(
        "RecollectionShiftingPhaseTutorialPoint",
        ReplaySetup("RecollectionShiftingPhaseTutorialLayout", "RecollectionRaceResultTutorialPoint"));

    // The chain ends here, so neither an overlay nor a next point is given; CONTINUE leads back to
    // the settings instead.
    TutorialPointFactory::Register<ReplayResultPoint>("RecollectionRaceResultTutorialPoint");
}

}  // namespace quartermile
