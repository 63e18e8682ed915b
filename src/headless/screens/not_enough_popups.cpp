/*
 * Tells the player that the money does not suffice and, for soft currency in the freemium edition,
 * offers to cover the gap with hard currency. `DidLoad` works out the shortfall from the pending
 * order, the cover button buys just that amount, and `WillUnload` settles the order by whether it
 * was covered. The exchange rate is read from a content file. The other two popups are plain
 * layouts without a class here.
 */
#include "headless/screens/not_enough_popups.h"

#include "headless/content/content_folder.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/states/native_layout.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/game_logic.h"
#include "host/services/top_bar.h"

namespace quartermile {
namespace {

class NotEnoughSoftCurrencyPopUp final : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    void DidLoad() override {
        // An order of 500 with 320 in the purse leaves 180 to cover. Without an order the result
        // is 0 or less, and no cover is offered.
        shortfall_ = HostedProfile().GetPendingOrder().value_or(0) - Profile().GetSoftCurrency();
        if (shortfall_ <= 0 || !Build().VERSION_IS_FREEMIUM) return;

        const Localizer& localizer = Localizer::GetInstance();
        const ButtonPtr button = root_->Require<ButtonBox>("cover_btn");
        button->SetVisible(true);
        button->Require<TextLabel>("Label")->SetText(Format(Localize("STR_COVER_SHORTFALL"),
                                                            localizer.FormatCurrency(shortfall_),
                                                            localizer.FormatCurrency(GetPrice())));
        listeners_.Add<ButtonBoxReleasedEvent, &NotEnoughSoftCurrencyPopUp::OnCoverReleased>(*button, this);
    }

private:
    /// Every way out passes here, so the order is settled exactly once.
    void WillUnload() override {
        HostedProfile().SettleOrder(covered_);
        TopBar::GetInstance().UpdateCurrency();
    }

    void OnCoverReleased() {
        // If the hard currency is refused, `covered_` stays false and the order fails when this
        // popup unloads.
        if (!Profile().RemoveHardCurrency(GetPrice())) {
            GameLogic::EmitTrigger("to_notEnoughHC_popup");
            return;
        }
        // These coins only pass through the purse, so they must not count as earned.
        Profile().AddSoftCurrency(shortfall_, Credit::Refund);
        // Must be set before the trigger, as closing leads to `WillUnload`, which reads it.
        covered_ = true;
        GameLogic::EmitTrigger("close_popup");
    }

    int GetPrice() const { return Hosted<NotEnoughPopups>().GetHardPrice(shortfall_); }

    int shortfall_ = 0;
    bool covered_ = false;
};

WidgetNeeds NotEnoughSoftCurrencyPopUpNeeds() {
    return {Need<ButtonBox>("cover_btn"), Need<TextLabel>("cover_btn/Label")};
}

}  // namespace

NotEnoughPopups::NotEnoughPopups(const ContentFolder& content)
    : softPerHard_(content.Read("data/exchange.json")["softPerHard"].Int(1)) {
    RegisterNativeLayout<NotEnoughSoftCurrencyPopUp>("NotEnoughSoftCurrencyPopUp", "popups/not_enough_soft",
                                                     NotEnoughSoftCurrencyPopUpNeeds());
    RegisterNativeLayout("NotEnoughHardCurrencyPopUp", "popups/not_enough_hard");
    RegisterNativeLayout("NotEnoughMarketCurrencyPopUp", "popups/not_enough_market");
}

// Rounds up: at a rate of 100, 180 coins cost 1 + 1 = 2, and 200 cost 2 + 0 = 2. Adding the
// remainder's unit after the division keeps large amounts from overflowing. The rate must not be
// 0.
int NotEnoughPopups::GetHardPrice(int softCurrency) const {
    return softCurrency / softPerHard_ + (softCurrency % softPerHard_ > 0 ? 1 : 0);
}

}  // namespace quartermile
