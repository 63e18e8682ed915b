#include "ui/popups/upgrade_card_prize_popup.h"

#include "host/engine/widgets.h"
#include "ui/base.h"
#include "ui/popups/prize_line_popup.h"

namespace quartermile {
namespace {

class UpgradeCardPrizePopUp final : public PrizeLinePopUp {
public:
    using PrizeLinePopUp::PrizeLinePopUp;

    void DidLoad() override {
        PrizeLinePopUp::DidLoad();
        SetGarageButtonVisibility(false);
        EnableItemsScroll(false);
    }

private:
    void InitItems() override { tasks_.Start(MakeCardReveal(RequireRaceReward(Reward::Type::UpgradeCard).card)); }
};

}  // namespace

void LoadUpgradeCardPrizePopUp() {
    UI::RegisterLayout<UpgradeCardPrizePopUp>("UpgradeCardPrizePopUp", PrizeLinePopUp::kLayoutPath,
                                              PrizeLinePopUp::Needs());
}

}  // namespace quartermile
