/*
 * Replays the nitro race and judges its result. The race point hands over by name to the result
 * point, which after a win leaves CONTINUE on the screen and after a loss lays a popup over it.
 * That popup picks its message in DidLoad, and its OK button takes it away and brings CONTINUE
 * back.
 */
#include "game/tutorial/factory.h"
#include "game/tutorial/lessons/nitro_lesson.h"
#include "game/tutorial/points/recollection/recollection_package.h"
#include "game/tutorial/points/recollection/replay.h"
#include "ui/base.h"

namespace quartermile {
namespace {

class RecollectionRaceResultNitroTutorialLayout final : public HostingLayout {
public:
    using HostingLayout::HostingLayout;

    void DidLoad() override { ShowMistake(*root_); }
};

/// Offers no second try. After a loss a popup names the mistake, and CONTINUE waits for its OK.
class RecollectionRaceResultNitroTutorialPoint final : public ReplayResultPoint {
public:
    using ReplayResultPoint::ReplayResultPoint;

private:
    void ProcessRaceResultLayout() override {
        // The base call comes first, and the outcome in playerWon_ is read only after it.
        ReplayResultPoint::ProcessRaceResultLayout();
        Screen().Require("bottom_buttons")->RequireChild("s")->SetVisible(false);
        if (playerWon_) return;

        overlay_.Load("RecollectionRaceResultNitroTutorialLayout");
        overlay_.AttachTo(layout_);
        // CONTINUE is hidden only on this path, and OnOkButtonReleased is what shows it again, so
        // the two must be changed together.
        Screen().Require("forward_btn")->SetVisible(false);
        OnceReleased(*overlay_->Require("ok_btn"), [this] { OnOkButtonReleased(); });
    }

    void OnOkButtonReleased() {
        // The layout is fetched before the overlay is removed, as it is still needed to detach the
        // popup from the results, undoing the AttachTo made after the loss.
        const LayoutPtr popup = overlay_.GetLayout();
        overlay_.Remove();
        LayoutCast<HostingLayout>(layout_)->DetachLayout(*popup);
        Screen().Require("forward_btn")->SetVisible(true);
    }
};

WidgetNeeds RecollectionRaceResultNitroTutorialLayoutNeeds() {
    return {Need("bad_shift"), Need("bad_start"), Need("ok_btn")};
}

WidgetNeeds RecollectionShiftingRaceLayoutNeeds() { return {Need("nitro"), Need("nitro_2")}; }

}  // namespace

void LoadNitroReplay() {
    UI::RegisterLayout<NitroHintsLayout>("RecollectionShiftingRaceLayout", NitroHintsLayout::kResource,
                                         RecollectionShiftingRaceLayoutNeeds());
    TutorialPointFactory::Register<Replayed<NitroLesson>>(
        "RecollectionShiftingRacePoint",
        ReplaySetup("RecollectionShiftingRaceLayout", "RecollectionRaceResultNitroTutorialPoint"));

    UI::RegisterLayout<RecollectionRaceResultNitroTutorialLayout>("RecollectionRaceResultNitroTutorialLayout",
                                                                  "popups/mistake_1",
                                                                  RecollectionRaceResultNitroTutorialLayoutNeeds());
    TutorialPointFactory::Register<RecollectionRaceResultNitroTutorialPoint>(
        "RecollectionRaceResultNitroTutorialPoint");
}

}  // namespace quartermile
