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
        listeners_.Add<ButtonBoxReleasedEvent>(*startButton_, this, &DownloadContentPopUp::OnStartReleased);
        listeners_.Add<InternetConnectedEvent>(Game::GetInstance(), this, &DownloadContentPopUp::ShowConnection);
        listeners_.Add<InternetConnectionLostEvent>(Game::GetInstance(), this, &DownloadContentPopUp::ShowConnection);
        ShowConnection();
    }

private:
    void ShowConnection() {
        const bool connected = Game::GetInstance().HasInternetConnection();
        startButton_->SetEnabled(connected);
        root_->Require("needs_connection")->SetVisible(!connected);
    }

    void OnStartReleased() {
        Hosted<HeadlessDLCManager>().Download();
        GameLogic::EmitTrigger("Trigger.ContentDownloaded");
    }

    ButtonPtr startButton_;
};

}  // namespace

DownloadPopup::DownloadPopup() {
    RegisterNativeLayout<DownloadContentPopUp>("DownloadContentPopUp", "popups/download_content");
}

}  // namespace quartermile
