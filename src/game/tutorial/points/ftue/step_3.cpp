/*
 * Registers a step built around a plain race without an overlay: career screen, race, result,
 * cards popup, upgrades screen, then the career point of step 4. Nearly all of the work is done by
 * the shared point classes, which the ids and the done key given here set up for this step. A loss
 * leads back to the race. The one class defined here adds work to the end of the upgrade point.
 */
#include "game/tutorial/factory.h"
#include "game/tutorial/lessons/race_point.h"
#include "game/tutorial/points/ftue/cards_point.h"
#include "game/tutorial/points/ftue/career_point.h"
#include "game/tutorial/points/ftue/ftue_package.h"
#include "game/tutorial/points/ftue/retry_result_point.h"
#include "game/tutorial/points/ftue/steps.h"
#include "game/tutorial/points/ftue/upgrade_point.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"

namespace quartermile {
namespace {

class UpgradeStep3FtueTutorialPoint final : public UpgradePoint {
public:
    using UpgradePoint::UpgradePoint;

private:
    // Tied to the end of the point and not to RACES, whose handler in UpgradePoint is not virtual
    // and so cannot be extended.
    void OnDestroy() override { EnableInterruptions(); }
};

WidgetNeeds CareerStep3FtueTutorialLayoutNeeds() { return {Need("1"), Need("2"), Need("3")}; }

WidgetNeeds RaceResultStep3FtueTutorialLayoutNeeds() {
    // RetryResultPoint hooks the new race on `restart_btn`.
    return {Need("bad_shift"), Need("bad_start"), Need("restart_btn")};
}

}  // namespace

void LoadFtueStep3() {
    using CareerOverlay = CareerMessageLayout<2>;
    // The layout compares 1, 2 and 3 with 2, so the second message stays visible and the other two
    // are hidden.
    UI::RegisterLayout<CareerOverlay>("CareerStep3FtueTutorialLayout", CareerOverlay::kResource,
                                      CareerStep3FtueTutorialLayoutNeeds());
    TutorialPointFactory::Register<CareerPoint>("CareerStep3FtueTutorialPoint",
                                                CareerPoint::Setup{.stepKey = DoneKey::kEnsurePlayersKnowledgeStep,
                                                                   .overlay = "CareerStep3FtueTutorialLayout",
                                                                   .next = "GamePlayStep3FtueTutorialPoint"});

    TutorialPointFactory::Register<RacePoint>("GamePlayStep3FtueTutorialPoint",
                                              RacePointSetup{.next = "RaceResultStep3FtueTutorialPoint"});

    UI::RegisterLayout<MistakeLayout>("RaceResultStep3FtueTutorialLayout", MistakeLayout::kResource,
                                      RaceResultStep3FtueTutorialLayoutNeeds());
    TutorialPointFactory::Register<RetryResultPoint>(
        "RaceResultStep3FtueTutorialPoint", RetryResultPoint::Setup{.lossOverlay = "RaceResultStep3FtueTutorialLayout",
                                                                    .racePoint = "GamePlayStep3FtueTutorialPoint",
                                                                    .next = "CardsPopUpStep3FtueTutorialPoint"});

    TutorialPointFactory::Register<CardsPoint>("CardsPopUpStep3FtueTutorialPoint", "UpgradeStep3FtueTutorialPoint");
    // The key must equal the one given to the career point above: RACES marks this key as passed,
    // and the career point asks about its own to tell whether the step is due.
    TutorialPointFactory::Register<UpgradeStep3FtueTutorialPoint>(
        "UpgradeStep3FtueTutorialPoint", DoneKey::kEnsurePlayersKnowledgeStep, "CareerStep4FtueTutorialPoint");
}

}  // namespace quartermile
