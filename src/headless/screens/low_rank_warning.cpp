/*
 * Shows the current bike's rating beside the rank recommended for the race, and starts the race if
 * the player goes on. Where races need fuel, `StartRace` takes it first; if the tank does not hold
 * enough, the player is sent to the refuel popup and no race starts.
 */
#include "headless/screens/low_rank_warning.h"

#include <string>

#include "headless/states/native_layout.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/cheat_params.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

class LowRankPopUp final : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    void DidLoad() override {
        root_->Require<TextLabel>("current_rank")->SetText(std::to_string(Session().playerBikeRating.rating));
        root_->Require<TextLabel>("recommended_rank")
            ->SetText(std::to_string(CurrentRaceInfo().levelInfo.recommendedBikeRank));
        listeners_.Add<ButtonBoxReleasedEvent, &LowRankPopUp::StartRace>(*root_->Require("race_anyway_btn"), this);
    }

private:
    void StartRace() {
        const GameLevelInfo& level = CurrentRaceInfo().levelInfo;
        const bool needsFuel = Build().VERSION_IS_FREEMIUM && !Cheats::CheatParams::GetInstance().RacesDontRequireFuel;
        // `RemoveFuelPoints` both checks and takes, so the test of `needsFuel` must stand before
        // it: otherwise the premium edition or the cheat would still empty the tank.
        if (needsFuel && !Profile().RemoveFuelPoints(Session().playerBikeId, level.fuelNeeded)) {
            GameLogic::EmitTrigger("to_GS_Popup_NeedsToRefuel");
            return;
        }
        // The type picks the trigger: a star task has its own, every other type uses that of the
        // tracks.
        GameLogic::EmitTrigger(level.type == TrackType::StarTask ? "GS_StarTasks_to_GS_GamePlay"
                                                                 : "GS_Tracks_to_GS_GamePlay");
    }
};

WidgetNeeds LowRankPopUpNeeds() {
    return {Need<TextLabel>("current_rank"), Need("race_anyway_btn"), Need<TextLabel>("recommended_rank")};
}

}  // namespace

LowRankWarning::LowRankWarning() {
    RegisterNativeLayout<LowRankPopUp>("LowRankPopUp", "popups/low_rank", LowRankPopUpNeeds());
}

}  // namespace quartermile
