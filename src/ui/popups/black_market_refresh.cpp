/*
 * Lets the player pay to renew the market's offers before the timer does. The constructor binds
 * the button, and loading starts the timer display and shows the cost. A release checks the
 * balance, then either pays and renews the offers or opens the popup for the missing currency. The
 * edition fixes the currency once for the check, the payment and the popup.
 */
#include "ui/popups/black_market_refresh.h"

#include <string>

#include "host/engine/widgets.h"
#include "host/services/black_market_manager.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/black_market.h"
#include "ui/bm_timer_task.h"
#include "ui/script_transaction.h"

namespace quartermile {
namespace {

int GetRefreshCost() { return BlackMarketManager::GetInstance().GetMarketData().GetRefreshCost(); }

/// Renews the market's offers at once, for hard currency in the freemium edition and soft currency in the premium one.
class BlackMarketRefreshLayout final : public ScreenLayout {
public:
    explicit BlackMarketRefreshLayout(WidgetPtr root) : ScreenLayout(std::move(root)) {
        listeners_.Add<ButtonBoxReleasedEvent, &BlackMarketRefreshLayout::OnRefreshButtonReleased>(
            *root_->Require<ButtonBox>("refresh_popup_btn"), this);
    }

    void DidLoad() override {
        tasks_.Start<BMTimerTask>(root_->Require<TextLabel>("time"));
        ShowRefreshCost(*root_);
    }

private:
    void OnRefreshButtonReleased() {
        // Read once per release, so the balance check and the payment use the same figure.
        const int cost = GetRefreshCost();
        if (IsEnoughMoney(cost)) {
            RefreshItems(cost);
        } else {
            ShowNotEnoughMoneyPopup();
        }
    }

    bool IsEnoughMoney(int cost) const {
        // An exact balance is enough: with a cost of 50, holding 50 passes and 49 does not.
        return cost <= (paysHard_ ? Profile().GetHardCurrency() : Profile().GetSoftCurrency());
    }

    void RefreshItems(int cost) const {
        using enum ScriptTransactionItemType;
        // Payment comes first. If the transaction fails, the offers stay as they are and no event
        // is sent.
        if (!ScriptTransaction({{paysHard_ ? HardCurrency : SoftCurrency, cost}}).Perform()) return;
        TopBar::GetInstance().UpdateCurrency();
        BlackMarketManager::GetInstance().RefreshOffers();
        // Sent last, so that listeners find the currency already taken and the offers already
        // renewed.
        Game::GetInstance().Dispatch(BlackMarketRefreshByPlayerEvent{});
    }

    /// No order is placed, so nothing resumes after the popup.
    void ShowNotEnoughMoneyPopup() const {
        GameLogic::EmitTrigger(paysHard_ ? "to_notEnoughHC_popup" : "to_notEnoughSC_popup");
    }

    // Fixed for the life of the layout. It has to agree with the currency in which the cost is
    // shown.
    const bool paysHard_ = Build().VERSION_IS_FREEMIUM;
};

WidgetNeeds BlackMarketRefreshLayoutNeeds() {
    return {Need<TextLabel>("price"), Need<ButtonBox>("refresh_popup_btn"), Need<TextLabel>("time")};
}

}  // namespace

void LoadBlackMarketRefresh() {
    UI::RegisterLayout<BlackMarketRefreshLayout>("BlackMarketRefreshLayout", "popups/bm_refresh",
                                                 BlackMarketRefreshLayoutNeeds());
}

}  // namespace quartermile
