/*
 * Shows the hard currency of a race as the single item of a prize line, with the shared layout and
 * behaviour of `PrizeLinePopUp`. The forward button leads on to the blueprint reward if there is
 * one.
 */
#include "ui/popups/hard_currency_prize_popup.h"

#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "host/services/game_logic.h"
#include "ui/base.h"
#include "ui/popups/prize_line_popup.h"

namespace quartermile {
namespace {

class HardCurrencyPrizePopUp final : public PrizeLinePopUp {
public:
    using PrizeLinePopUp::PrizeLinePopUp;

    void DidLoad() override {
        // The base loads first, so that the two settings below have the last word.
        PrizeLinePopUp::DidLoad();
        SetGarageButtonVisibility(false);
        EnableItemsScroll(false);
    }

private:
    void InitItems() override { AddItem(ConstructPrizeWidget(RequireRaceReward(Reward::Type::HardCurrency))); }

    WidgetPtr ConstructPrizeWidget(const Reward& item) const {
        WidgetPtr prize = prizeTemplate_->Clone();
        prize->SetId("hc_prize");
        prize->Require<TextLabel>("quantity")->SetText(Localizer::GetInstance().FormatCurrency(item.currencyAmount));
        return prize;
    }

    void OnForwardButtonReleased() override {
        // The blueprint is optional, hence `Find` and not `Require`. The `return` keeps `Continue`
        // from running as well.
        if (FindRaceReward(Reward::Type::Blueprint)) return GameLogic::EmitTrigger("to_raceBlueprintReward");
        Continue();
    }
};

}  // namespace

void LoadHardCurrencyPrizePopUp() {
    UI::RegisterLayout<HardCurrencyPrizePopUp>("HardCurrencyPrizePopUp", PrizeLinePopUp::kLayoutPath,
                                               PrizeLinePopUp::Needs());
}

}  // namespace quartermile
