/*
 * Shows a fixed error text with a single button that exits the application. Loading the popup also
 * clears the session flag that schedules it.
 */
#include "ui/popups/fb_disconnected_popup.h"

#include "host/engine/widgets.h"
#include "host/services/app_utils.h"
#include "host/services/game_session.h"
#include "ui/base.h"

namespace quartermile {
namespace {

/// Reports an error of the social network. Its only button ends the application.
class FBDisconnectedPopUp final : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    void DidLoad() override {
        root_->Require<TextLabel>("Label")->SetText("$STR_FB_ERROR");
        root_->Require<TextLabel>("TextArea")->SetText("$STR_SAVE_CONFLICT_CLOSE");
        // Cleared on load rather than on the button's release, so the request counts as served
        // once the popup is up.
        Session().scheduleFacebookDisconnectPopup = false;
        listeners_.Add<ButtonBoxReleasedEvent>(*root_->Require("ok_btn"),
                                               [] { AppUtils::GetInstance().ExitApplication(false); });
    }
};

WidgetNeeds FBDisconnectedPopUpNeeds() {
    return {Need<TextLabel>("Label"), Need<TextLabel>("TextArea"), Need("ok_btn")};
}

}  // namespace

void LoadFBDisconnectedPopUp() {
    // The layout resource is shared with the age gate, so the widget ids used above must exist in
    // that one.
    UI::RegisterLayout<FBDisconnectedPopUp>("FBDisconnectedPopUp", "popups/age_gate_no_access",
                                            FBDisconnectedPopUpNeeds());
}

}  // namespace quartermile
