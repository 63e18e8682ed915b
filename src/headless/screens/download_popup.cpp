/*
 * Registers a popup whose start button works only while there is a connection. The popup looks at
 * the connection as it loads and at each event of one gained or lost. A press starts the download
 * and then emits the trigger that lets the graph move on.
 */
#include "headless/screens/download_popup.h"

#include "headless/online/headless_dlc_manager.h"
#include "headless/states/native_layout.h"
#include "host/engine/widgets.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"

namespace quartermile {
namespace {

class DownloadContentPopUp final : public ScreenLayout {
public:
    explicit DownloadContentPopUp(WidgetPtr root)
        : ScreenLayout(std::move(root)), startButton_(root_->Require<ButtonBox>("start_download_btn")) {}

    void DidLoad() override {
        listeners_.Add<ButtonBoxReleasedEvent, &DownloadContentPopUp::OnStartReleased>(*startButton_, this);
        listeners_.Add<InternetConnectedEvent, &DownloadContentPopUp::ShowConnection>(Game::GetInstance(), this);
        listeners_.Add<InternetConnectionLostEvent, &DownloadContentPopUp::ShowConnection>(Game::GetInstance(), this);
        ShowConnection();
    }

private:
    // Asks the game instead of the event, so one method serves both events and the first call from
    // `DidLoad`.
    void ShowConnection() {
        const bool connected = Game::GetInstance().HasInternetConnection();
        startButton_->SetEnabled(connected);
        root_->Require("needs_connection")->SetVisible(!connected);
    }

    void OnStartReleased() {
        Hosted<HeadlessDLCManager>().Download();
        // Comes after the download, because a screen that loads itself again on this trigger looks
        // for the new content.
        GameLogic::EmitTrigger("Trigger.ContentDownloaded");
    }

    ButtonPtr startButton_;
};

WidgetNeeds DownloadContentPopUpNeeds() { return {Need("needs_connection"), Need<ButtonBox>("start_download_btn")}; }

}  // namespace

DownloadPopup::DownloadPopup() {
    RegisterNativeLayout<DownloadContentPopUp>("DownloadContentPopUp", "popups/download_content",
                                               DownloadContentPopUpNeeds());
}

}  // namespace quartermile
