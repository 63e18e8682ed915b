/*
 * Shows the bike classes of the player and the rival in the current race, on a bar that slides
 * into view. The constructor needs the race's player to be set; it takes the badges on the
 * player's side as templates for both sides and leaves one badge on each. DidLoad starts the
 * slide, and WillUnload completes it if it is still running.
 */
#include "ui/popups/pre_race_info.h"

#include <map>

#include "host/engine/log.h"
#include "host/engine/lookup.h"
#include "host/services/race_event.h"
#include "ui/base.h"
#include "ui/widget_animation.h"

namespace quartermile {
namespace {

/// Slides the bar down into place.
class PreRaceInfoAnimationTask final : public WidgetAnimationTask {
public:
    // Each key pairs a time in seconds with a vertical offset: the bar starts at -0.7 and reaches
    // its own place, 0, after 1.2 seconds.
    explicit PreRaceInfoAnimationTask(Widget& root)
        : WidgetAnimationTask({{.element = WrapBar(root), .offsetY = {{0, -0.7f}, {1.2f, 0}}}}) {}

private:
    static std::shared_ptr<TransformBox> WrapBar(Widget& root) {
        const WidgetPtr bar = root.RequireChild("v");
        auto box = std::make_shared<TransformBox>("transform_pre_race_info_bar");
        // The box takes over the bar's index, so the siblings keep their order. The index has to
        // be looked up while the bar is still a child of the root.
        root.AddChild(box, *root.IndexOf(*bar), InsertMode::Replace);
        box->AddChild(bar);
        box->SetStretchFactor(bar->GetStretchFactor());
        return box;
    }
};

class PreRaceInfoLayout final : public ScreenLayout {
public:
    explicit PreRaceInfoLayout(WidgetPtr root) : ScreenLayout(std::move(root)) {
        Assert(Race().player != nullptr, "PreRaceInfoLayout is shown without a race");
        WriteLog("LOG: PreRaceInfoLayout here!");
        const WidgetPtr playerClasses = root_->Require("player")->Require("bike_classes");
        const WidgetPtr rivalClasses = root_->Require("rival")->Require("bike_classes");
        // The map holds the badges by pointer, which keeps them alive when the first ShowOnly
        // empties the very container they came from; the second call still clones from them.
        const std::map<BikeClass, WidgetPtr> templates{
            {BikeClass::A, playerClasses->Require("class_a")},
            {BikeClass::B, playerClasses->Require("class_b")},
            {BikeClass::C, playerClasses->Require("class_c")},
            {BikeClass::D, playerClasses->Require("class_d")},
        };
        const auto badgeOf = [&](const Racer& racer) -> const Widget& {
            return *ValueAt(templates, racer.bikeClass, "the pre-race info has no badge of this bike class");
        };
        ShowOnly(*playerClasses, badgeOf(*Race().player));
        ShowOnly(*rivalClasses, badgeOf(*Race().enemy));
    }

    void DidLoad() override { tasks_.Start<PreRaceInfoAnimationTask>(*root_); }

private:
    void WillUnload() override { tasks_.CompleteAll(); }

    static void ShowOnly(Widget& container, const Widget& model) {
        container.RemoveAllChildren();
        // A clone is added, so one badge can serve both sides, as when both bikes are of class B.
        container.AddChild(model.Clone());
    }
};

WidgetNeeds PreRaceInfoLayoutNeeds() {
    return {Need("bike_classes/class_a"),
            Need("bike_classes/class_b"),
            Need("bike_classes/class_c"),
            Need("bike_classes/class_d"),
            Need("player"),
            Need("player/bike_classes"),
            Need("rival"),
            Need("rival/bike_classes"),
            Need("v/../>v")};
}

}  // namespace

void LoadPreRaceInfo() {
    UI::RegisterLayout<PreRaceInfoLayout>("PreRaceInfoLayout", "popups/pre_race_info_bar", PreRaceInfoLayoutNeeds());
}

}  // namespace quartermile
