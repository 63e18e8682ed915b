#include "ui/popups/pre_race_info.h"

#include <map>

#include "host/engine/curves.h"
#include "host/engine/log.h"
#include "host/engine/widgets/boxes.h"
#include "host/services/race_event.h"
#include "ui/base.h"
#include "ui/timed_task.h"

namespace quartermile {
namespace {

/// Wraps the bar in a box of its own and slides that down into place.
class PreRaceInfoAnimationTask final : public TimedTask {
public:
    explicit PreRaceInfoAnimationTask(Widget& root) : TimedTask(kDuration) {
        const WidgetPtr bar = root.RequireChild("v");
        root.AddChild(box_, *root.IndexOf(*bar), InsertMode::Replace);
        box_->AddChild(bar);
        box_->SetStretchFactor(bar->GetStretchFactor());
        ShowAt(0);
    }

private:
    static constexpr float kDuration = 1.2f;

    void ShowAt(float time) override { box_->SetFactor({0, offset_.GetValue(time)}); }

    const KeyframeCurve offset_{{0.0f, -0.7f}, {kDuration, 0.0f}};
    const std::shared_ptr<TransformBox> box_ = std::make_shared<TransformBox>("transform_pre_race_info_bar");
};

class PreRaceInfoLayout final : public ScreenLayout {
public:
    explicit PreRaceInfoLayout(WidgetPtr root) : ScreenLayout(std::move(root)) {
        WriteLog("LOG: PreRaceInfoLayout here!");
        const WidgetPtr playerClasses = root_->Require("player")->Require("bike_classes");
        const WidgetPtr rivalClasses = root_->Require("rival")->Require("bike_classes");
        const std::map<BikeClass, WidgetPtr> templates{
            {BikeClass::A, playerClasses->Require("class_a")},
            {BikeClass::B, playerClasses->Require("class_b")},
            {BikeClass::C, playerClasses->Require("class_c")},
            {BikeClass::D, playerClasses->Require("class_d")},
        };
        ShowOnly(*playerClasses, *templates.at(Race().player->bikeClass));
        ShowOnly(*rivalClasses, *templates.at(Race().enemy->bikeClass));
    }

    void DidLoad() override { tasks_.Start<PreRaceInfoAnimationTask>(*root_); }

private:
    void WillUnload() override { tasks_.CompleteAll(); }

    static void ShowOnly(Widget& container, const Widget& model) {
        container.RemoveAllChildren();
        container.AddChild(model.Clone());
    }
};

}  // namespace

void LoadPreRaceInfo() { UI::RegisterLayout<PreRaceInfoLayout>("PreRaceInfoLayout", "popups/pre_race_info_bar"); }

}  // namespace quartermile
