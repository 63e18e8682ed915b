/*
 * Shows what customer care has sent, either as a plain message or as an amount of currency given
 * or taken. The shared base copies the gift out of the session, blocks the back key and clears the
 * session's gift when the player presses OK. The message popup may then start a follow-up, which
 * it picks from the gift's currency field.
 */
#include "ui/popups/cc_gift_notification_popup.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "host/engine/device_key.h"
#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "host/services/app_utils.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/sprites_storage.h"
#include "ui/base.h"

namespace quartermile {
namespace {

class CCGiftNotificationPopUp : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    void DidLoad() override {
        Assert(Session().processedCCGift.has_value(), "customer care has sent no gift");
        // A copy, because OnAccept empties the session's gift and the warning popup still reads
        // the fields afterwards.
        ccGift_ = *Session().processedCCGift;
        listeners_.Add<&OnDeviceKey>(Game::GetInstance());
        listeners_.Add<ButtonBoxReleasedEvent>(*root_->Require("ok_btn"), [this] { OnAccept(); });
    }

protected:
    virtual void OnAccept() { Session().processedCCGift.reset(); }

    CCGift ccGift_;

private:
    static void OnDeviceKey(DeviceKeyEvent& event) {
        // Other keys pass on untouched. A released back key stops here, so OK is the way to close
        // the popup.
        if (!event.IsBackReleased()) return;
        event.StopPropagation(true);
        Game::GetInstance().ShowCannotGoBackMessage();
    }
};

class CCWarningGiftNotificationPopUp final : public CCGiftNotificationPopUp {
public:
    using CCGiftNotificationPopUp::CCGiftNotificationPopUp;

    void DidLoad() override {
        CCGiftNotificationPopUp::DidLoad();
        root_->Require<TextLabel>("notification_text")->SetPlainText(ccGift_.body);
    }

private:
    void OnAccept() override {
        // Clears the session's gift first, whatever follows; the checks below use the copy.
        CCGiftNotificationPopUp::OnAccept();
        if (ccGift_.giftType != CCGiftMessageType::CustomerCare) return;

        // Here the currency names an action and not money. A value other than these two needs no
        // more than the OK.
        if (ccGift_.currency == CCGiftCurrency::ResetAge) {
            GameLogic::EmitTrigger("to_GS_PopUp_AgeGate");
        } else if (ccGift_.currency == CCGiftCurrency::ResetProfile) {
            AppUtils::GetInstance().ScheduleRestart();
            GameLogic::EmitTrigger("ToWaitingDialog");
        }
    }
};

class CCCurrencyGiftNotificationPopUp final : public CCGiftNotificationPopUp {
public:
    using CCGiftNotificationPopUp::CCGiftNotificationPopUp;

    void DidLoad() override {
        CCGiftNotificationPopUp::DidLoad();
        root_->Require<TextLabel>("cc_text")->SetPlainText(ccGift_.body);

        // A quantity of -250 is shown as 250 taken, and zero counts as given. The least int,
        // -2147483648, is first raised to -2147483647, so that its absolute value fits an int.
        const bool isTaken = ccGift_.quantity < 0;
        // The least int has no opposite.
        const int amount = std::abs(std::max(ccGift_.quantity, -std::numeric_limits<int>::max()));
        root_->Require<TextLabel>("header")->SetText(isTaken ? "$STR_CC_GIFT_WARNING" : "$STR_CC_GIFT_CONGRATS");
        // The sign picks the box that gets the number; the other one is hidden below.
        const auto number = root_->Require(isTaken ? "prize_neg" : "prize_poz")->Require<TextLabel>("number");
        number->SetText(Localizer::GetInstance().FormatCurrency(amount));
        // Soft and hard currency come in the same words.
        const bool isHard = ccGift_.currency == CCGiftCurrency::Hard;
        // Any currency other than Hard gets the soft currency icon.
        number->SetIcon(isHard ? Sprites().GetHardCurrencyIcon() : Sprites().GetSoftCurrencyIcon());
        root_->Require(isTaken ? "prize_poz" : "prize_neg")->SetVisible(false);
    }
};

WidgetNeeds CCCurrencyGiftNotificationPopUpNeeds() {
    return {Need<TextLabel>("cc_text"), Need<TextLabel>("header"), Need("ok_btn"),
            Need("prize_neg"),          Need("prize_poz"),         Need<TextLabel>("prize_poz/number")};
}

WidgetNeeds CCWarningGiftNotificationPopUpNeeds() { return {Need<TextLabel>("notification_text"), Need("ok_btn")}; }

}  // namespace

void LoadCCGiftNotificationPopUp() {
    UI::RegisterLayout<CCWarningGiftNotificationPopUp>("CCWarningGiftNotificationPopUp", "popups/warning",
                                                       CCWarningGiftNotificationPopUpNeeds());
    UI::RegisterLayout<CCCurrencyGiftNotificationPopUp>("CCCurrencyGiftNotificationPopUp", "popups/cc_gift",
                                                        CCCurrencyGiftNotificationPopUpNeeds());
}

}  // namespace quartermile
