/*
 * Turns a released touch on the chest screen into a game event. DidLoad finds the hint and starts
 * listening; a release hides the hint and dispatches ChestSceneSensorReleasedEvent for whoever
 * handles it.
 */
#include "ui/chest_scene_layout.h"

#include "game/animation/chest_scene.h"
#include "host/engine/widgets.h"
#include "host/services/game.h"
#include "ui/base.h"

namespace quartermile {
namespace {

class ChestSceneLayout final : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    void DidLoad() override {
        tapHint_ = root_->Require("m");
        listeners_.Add<TouchSensorReleasedEvent, &ChestSceneLayout::OnSensorReleased>(*this, this, false);
    }

private:
    void OnSensorReleased() {
        // Nothing here shows the hint again, so later releases just dispatch the event.
        tapHint_->SetVisible(false);
        Game::GetInstance().Dispatch(ChestSceneSensorReleasedEvent{});
    }

    WidgetPtr tapHint_;
};

WidgetNeeds ChestSceneLayoutNeeds() { return {Need("m")}; }

}  // namespace

void LoadChestSceneLayout() {
    UI::RegisterLayout<ChestSceneLayout>("ChestSceneLayout", "tempchestopen/default", ChestSceneLayoutNeeds());
}

}  // namespace quartermile
