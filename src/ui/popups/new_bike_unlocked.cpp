/*
 * Presents the bike whose id the profile holds as its last one, and leads on to the garage or to a
 * download. The constructor fills in the name, logo and picture and chooses between the dealer
 * button and the download widgets; DidLoad then plays the appearance if the downloadable content
 * is loaded. The id is read once, at construction, so the picture, the download check and the id
 * handed to the session all concern the same bike.
 */
#include "ui/popups/new_bike_unlocked.h"

#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/dlc_manager.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/sprites_storage.h"
#include "ui/base.h"
#include "ui/popups/download_offer.h"

namespace quartermile {
namespace {

/// Seconds that each of the two appearance effects lasts.
constexpr float kEffectTime = 2;

class NewBikeUnlocked final : public HostingLayout {
public:
    explicit NewBikeUnlocked(WidgetPtr root) : HostingLayout(std::move(root)), bikeId_(Profile().GetLastBikeId()) {
        const auto name = root_->Require<TextLabel>("bike_full_name");
        name->SetText(GameData::GetInstance().GetBikeDisplayForBikeId(bikeId_).fullName);
        name->SetIcon(Sprites().GetBikeLogo(bikeId_));
        root_->Require<Picture>("bike_pic")->SetSprite(Sprites().GetBikeIcon(bikeId_));

        const ButtonPtr dealerButton = root_->Require<ButtonBox>("dealer_btn");
        listeners_.Add<ButtonBoxReleasedEvent, &NewBikeUnlocked::OnDealerButtonReleased>(*dealerButton, this);
        // One way on is hidden in either case: a bike still to be downloaded loses the dealer
        // button, a bike already present loses the download button and its text.
        if (MustDownloadBike(bikeId_)) {
            dealerButton->SetVisible(false);
            ListenToDownloadButton(*root_, listeners_);
            ShowDownloadSize(*root_);
        } else {
            root_->Require("download_btn")->SetVisible(false);
            root_->Require("TextArea")->SetVisible(false);
        }
        WriteLog("NewBikeUnlocked Now!");
    }

    void DidLoad() override {
        // Without the loaded content the body stays as the layout has it, since only
        // StartAppearance hides it.
        if (IS_DLC_LOADED()) StartAppearance();
        WriteLog("NewBikeUnlocked did load!");
    }

private:
    void WillUnload() override { WriteLog("NewBikeUnlocked will unload!"); }

    void StartAppearance() {
        const WidgetPtr body = root_->Require("body");
        body->SetVisible(false);

        const auto showBody = [body, effect = root_->Require("appear_ps")] {
            effect->SetVisible(false);
            body->SetVisible(true);
        };
        const auto hideInnerEffect = [effect = root_->Require("appear_ps_inside")] { effect->SetVisible(false); };

        // The delays add up because the tasks run one after the other: the body replaces the outer
        // effect at 2 seconds, and the inner effect goes at 4.
        const auto appearance = tasks_.Start<TaskSequence>();
        appearance->Add<DelayedTask>(std::make_shared<CallTask>(showBody), kEffectTime);
        appearance->Add<DelayedTask>(std::make_shared<CallTask>(hideInnerEffect), kEffectTime);
    }

    void OnDealerButtonReleased() {
        // Stored before the trigger goes out, so that whatever the trigger starts can already read
        // it.
        Session().lastUnlockedBikeId = bikeId_;
        GameLogic::EmitTrigger("to_garage");
    }

    const BikeId bikeId_;
};

WidgetNeeds NewBikeUnlockedNeeds() {
    return {Need("TextArea"),          Need("appear_ps"), Need("appear_ps_inside"), Need<TextLabel>("bike_full_name"),
            Need<Picture>("bike_pic"), Need("body"),      Need("close_btn"),        Need<ButtonBox>("dealer_btn"),
            Need("download_btn")};
}

}  // namespace

void LoadNewBikeUnlocked() {
    UI::RegisterLayout<NewBikeUnlocked>("NewBikeUnlocked", "popups/new_bike_unlocked", NewBikeUnlockedNeeds());
}

}  // namespace quartermile
