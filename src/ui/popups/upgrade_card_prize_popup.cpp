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

WidgetNeeds UpgradeCardPrizePopUpNeeds() {
    return {Need("Sensor"),
            Need("asc"),
            Need("bp_info"),
            Need("card"),
            Need("dlc_content"),
            Need<ButtonBox>("forward_btn"),
            Need<ButtonBox>("garage_btn"),
            Need("prize_template"),
            Need<ScrollBox>("prizes_scroll"),
            Need("reveal_particle")};
}

}  // namespace

void LoadUpgradeCardPrizePopUp() {
    UI::RegisterLayout<UpgradeCardPrizePopUp>("UpgradeCardPrizePopUp", PrizeLinePopUp::kLayoutPath,
                                              UpgradeCardPrizePopUpNeeds());
}

}  // namespace quartermile
