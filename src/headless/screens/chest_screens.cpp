/*
 * Ties the graph's chest actions to the session's flags and to the events that begin and end the
 * chest scene. `BeginScene` marks the scene as staged, the leave event clears the mark, and
 * `EndScene` sends that event only while the mark stands.
 */
#include "headless/screens/chest_screens.h"

#include <utility>

#include "headless/host_events.h"
#include "headless/states/native_layout.h"
#include "headless/states/state_machine.h"
#include "host/engine/frame_clock.h"
#include "host/engine/project_database.h"
#include "host/services/chest_scene_events.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/shop_category.h"

namespace quartermile {
namespace {

void OpenShopOnBoxes() {
    SelectShopCategory(ShopCategoryId::Boxes);
    GameLogic::EmitTrigger("to_GS_ChestShop");
}

}  // namespace

ChestScreens::ChestScreens() {
    StateMachine& machine = Hosted<StateMachine>();
    machine.AddAction("beginChestScene", [this] { BeginScene(); });
    machine.AddAction("keepChestScene", [this] { cardsFollow_ = true; });
    machine.AddAction("endChestScene", [this] { EndScene(); });
    machine.AddAction("markCardInfoShown", [] { Session().blackboard.SetBoolValue(kCardInfoPopupShownKey, true); });
    machine.AddAction("markCardInfoClosed", [] { Session().blackboard.SetBoolValue(kCardInfoPopupShownKey, false); });
    machine.AddAction("openShopOnBoxes", OpenShopOnBoxes);
    RegisterNativeLayout("GetCardsPopUp", "popups/get_cards");

    // Heard whoever sends it, so a scene that has already left gets no second event from
    // `EndScene`.
    listeners_.Add<ChestSceneLeaveEvent>(Game::GetInstance(), [this] { staged_ = false; });
    listeners_.Add<SimulateEvent>(Hosted<HostEvents>(),
                                  [] { ProjectDatabase::GetInstance().AdvanceInstances(FrameTime()); });
}

void ChestScreens::BeginScene() {
    staged_ = true;
    Game::GetInstance().Dispatch(ChestSceneEnterEvent{});
}

void ChestScreens::EndScene() {
    // Reading the flag also clears it, so `keepChestScene` spares the scene for one call: the next
    // `EndScene` does end it.
    if (std::exchange(cardsFollow_, false)) return;
    if (staged_) Game::GetInstance().Dispatch(ChestSceneLeaveEvent{});
    Session().blackboard.SetBoolValue(kDailyChestKey, false);
}

}  // namespace quartermile
