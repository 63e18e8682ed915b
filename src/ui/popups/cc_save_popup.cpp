/*
 * Shows the profile inside a save sent by customer care, and either imposes the save or lets the
 * player choose. Both popups use the same layout file and hide the button group that belongs to
 * the other. The base reads the pending save from OnlinePlayerData, which must hold one when the
 * popup loads. The optional popup passes the player's choice on through the session's blackboard.
 */
#include "ui/popups/cc_save_popup.h"

#include "host/engine/device_key.h"
#include "host/engine/widgets.h"
#include "host/services/app_utils.h"
#include "host/services/confirm_action.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/online_player_data.h"
#include "ui/base.h"
#include "ui/popups/profile_view.h"

namespace quartermile {
namespace {

class CCSavePopUp : public ScreenLayout {
public:
    // The label is looked up through root_, since the parameter has been moved from by then.
    explicit CCSavePopUp(WidgetPtr root)
        : ScreenLayout(std::move(root)), messageText_(root_->Require<TextLabel>("cc_save_text")) {}

    void DidLoad() override {
        const std::optional<OnlineSave>& save = OnlinePlayerData::GetInstance().pendingCCSave;
        Assert(save.has_value(), "customer care has sent no save");
        ProfileView(*root_->Require("player_profile")).SetData(*save->profile);
        // Worked out while the save is known to be pending; the mandatory popup uses it later,
        // when OK is pressed.
        needDlcContent_ = NeedsDlcContent(*save->profile);
    }

protected:
    std::shared_ptr<TextLabel> messageText_;
    bool needDlcContent_ = false;
};

/// Applies the save as it loads; the player's OK only starts what must follow.
class MandatoryCCSavePopUp final : public CCSavePopUp {
public:
    using CCSavePopUp::CCSavePopUp;

    void DidLoad() override {
        CCSavePopUp::DidLoad();
        root_->Require("two_buttons")->SetVisible(false);
        listeners_.Add<ButtonBoxReleasedEvent, &MandatoryCCSavePopUp::OnOkReleased>(*root_->Require("ok_btn"), this);
        messageText_->SetText("$STR_ZD_CLOUD_MES_03");
        // Comes after the base's DidLoad, which asserts that a save is pending and reads its
        // profile.
        OnlinePlayerData::GetInstance().ApplyCCSave();
        listeners_.Add<&OnDeviceKey>(Game::GetInstance());
    }

private:
    static void OnDeviceKey(DeviceKeyEvent& event) {
        event.PreventDefault();
        Game::GetInstance().ShowCannotGoBackMessage();
    }

    void OnOkReleased() {
        // A profile that needs more content goes to the download popup; otherwise a restart is
        // scheduled behind the waiting dialog.
        if (needDlcContent_) {
            GameLogic::EmitTrigger("to_GS_PopUp_DLC");
        } else {
            AppUtils::GetInstance().ScheduleRestart();
            GameLogic::EmitTrigger("ToWaitingDialog");
        }
    }
};

/// Applies nothing itself. It must stay loaded under its confirmation, as it rejects what is pending when it unloads.
class OptionalCCSavePopUp final : public CCSavePopUp {
public:
    using CCSavePopUp::CCSavePopUp;

    void DidLoad() override {
        CCSavePopUp::DidLoad();
        root_->Require("one_button")->SetVisible(false);
        messageText_->SetText("$STR_ZD_CLOUD_MES_01");
        listeners_.Add<&OnNoReleased>(*root_->Require("no_btn"));
        listeners_.Add<&OnYesReleased>(*root_->Require("yes_btn"));
    }

private:
    void WillUnload() override {
        OnlinePlayerData& service = OnlinePlayerData::GetInstance();
        // Covers a popup that closes without an answer. With no save pending any more there is
        // nothing to reject.
        if (service.pendingCCSave) service.RejectCCSave();
    }

    static void OnNoReleased(const ButtonBoxReleasedEvent&) {
        // Resets the flag that an earlier yes may have left set.
        Session().blackboard.SetBoolValue(kAppendCCSaveAfterDownloadKey, false);
        OnlinePlayerData::GetInstance().RejectCCSave();
    }

    static void OnYesReleased(const ButtonBoxReleasedEvent&) {
        // The confirmation dialog is told through the blackboard what it confirms, so both values
        // are written before the trigger that opens it.
        Session().blackboard.SetIntValue(kConfirmActionKey, static_cast<int>(ConfirmAction::ApplyCCSave));
        Session().blackboard.SetBoolValue(kAppendCCSaveAfterDownloadKey, true);
        GameLogic::EmitTrigger("ToConfirmationDialog");
    }
};

WidgetNeeds MandatoryCCSavePopUpNeeds() {
    return Joined({{Need<TextLabel>("cc_save_text"), Need("ok_btn"), Need("two_buttons")},
                   Within("player_profile", ProfileView::Needs())});
}

WidgetNeeds OptionalCCSavePopUpNeeds() {
    return Joined({{Need<TextLabel>("cc_save_text"), Need("no_btn"), Need("one_button"), Need("yes_btn")},
                   Within("player_profile", ProfileView::Needs())});
}

}  // namespace

void LoadCCSavePopUp() {
    UI::RegisterLayout<MandatoryCCSavePopUp>("MandatoryCCSavePopUp", "popups/customer_care_save",
                                             MandatoryCCSavePopUpNeeds());
    UI::RegisterLayout<OptionalCCSavePopUp>("OptionalCCSavePopUp", "popups/customer_care_save",
                                            OptionalCCSavePopUpNeeds());
}

}  // namespace quartermile
