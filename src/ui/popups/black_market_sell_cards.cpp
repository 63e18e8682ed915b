/*
 * Lets the player choose how many copies of one card to sell, by slider or by the plus and minus
 * buttons, and pays in black market currency. The chosen count is the central state: every change
 * passes through `SetCount`, which limits it to the copies held, and then labels, buttons and
 * slider are brought in line with it. The slider works in both directions, so its last set value
 * is remembered to tell the player's moves from the layout's own. A sale ends with the same
 * refresh.
 */
#include "ui/popups/black_market_sell_cards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/sound_player.h"
#include "host/engine/widgets.h"
#include "host/services/black_market_manager.h"
#include "host/services/game.h"
#include "host/services/player_profile.h"
#include "ui/base.h"
#include "ui/popups/card_description.h"
#include "ui/rewarder.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

constexpr int kMinCount = 1;
/// A slider value this close to the one last set is the echo of that setting.
constexpr float kEchoTolerance = 1e-7f;

/// Sells copies of the selected card, and stays open for further sales.
class BlackMarketSellCardsLayout final : public ScreenLayout {
public:
    explicit BlackMarketSellCardsLayout(WidgetPtr root) : ScreenLayout(std::move(root)) {
        // The widget and card members are already set here, since their initialisers run before
        // this body. The slider is placed before `DidLoad` adds its listener.
        SetCount(kMinCount);
        UpdateSlider();
    }

    void DidLoad() override {
        WriteLog("BlackMarketSellCardsLayout did load!");
        // A copy, because `card_` is constant and its own count is not the number held.
        UpgradeCard held = card_;
        held.count = GetMaxCount();
        tile_ = DescribeCard(*root_, held);
        // The tile only displays the card here and must not react to presses.
        tile_->button->SetEnabled(false);

        if (UI::IsArabic()) {
            UI::SetButtonText(*plusOneBtn_, "Label", "1+");
            UI::SetButtonText(*minusOneBtn_, "Label", "1-");
        }

        using Self = BlackMarketSellCardsLayout;
        listeners_.Add<SliderMovedEvent, &Self::OnSliderValueChanged>(*sellSlider_, this);
        listeners_.Add<ButtonBoxReleasedEvent, &Self::OnSellButtonReleased>(*sellBtn_, this);
        listeners_.Add<ButtonBoxReleasedEvent, &Self::OnButtonMinusReleased>(*minusOneBtn_, this);
        listeners_.Add<ButtonBoxReleasedEvent, &Self::OnButtonPlusReleased>(*plusOneBtn_, this);
        UpdateLayout();
    }

private:
    void WillUnload() override { WriteLog("BlackMarketSellCardsLayout will unload"); }

    /// Always asked of the profile, so that no copy is sold that is not held.
    int GetMaxCount() const { return Profile().GetUpgradeCardsCount(card_); }

    /// From 1 to the copies held; 0 when there is none.
    void SetCount(int count) { cardToSellCount_ = std::min(std::max(count, kMinCount), GetMaxCount()); }

    int GetSellPrice() const {
        // Held in 64 bits so that the product cannot overflow an `int`. At a unit price of
        // 2000000, 2000 copies make 4000000000, which is cut to 2147483647.
        const std::int64_t unitPrice = BlackMarketManager::GetInstance().GetMarketData().GetCardSellCost(card_);
        return static_cast<int>(std::min<std::int64_t>(unitPrice * cardToSellCount_, std::numeric_limits<int>::max()));
    }

    void UpdateLayout() const {
        // With no copies held the count is 0, and all three buttons are disabled.
        minusOneBtn_->SetEnabled(cardToSellCount_ > kMinCount);
        plusOneBtn_->SetEnabled(cardToSellCount_ < GetMaxCount());
        sellBtn_->SetEnabled(cardToSellCount_ > 0);
        sellPrice_->SetText(std::to_string(GetSellPrice()));
        sellSliderCount_->SetText(std::to_string(cardToSellCount_));
    }

    void UpdateSlider() {
        const int maxCount = GetMaxCount();
        // The chosen share of the copies held: 1 of 4 puts the slider at 0.25. With none held it
        // is 0, which avoids a division by zero.
        sliderValueLast_ = maxCount > 0 ? static_cast<float>(cardToSellCount_) / static_cast<float>(maxCount) : 0;
        WriteLog("Update Slider, sliderValue=%f, cardToSellCount=%d", sliderValueLast_, cardToSellCount_);
        // The value is stored before it is set, so a move event raised by this call already finds
        // its match in `OnSliderValueChanged`.
        sellSlider_->SetValue(sliderValueLast_, 0);
    }

    void Choose(int count) {
        SetCount(count);
        UpdateLayout();
        UpdateSlider();
    }

    void OnButtonMinusReleased() { Choose(cardToSellCount_ - 1); }
    void OnButtonPlusReleased() { Choose(cardToSellCount_ + 1); }

    void OnSliderValueChanged() {
        const float value = sellSlider_->GetValue();
        // Without this check, setting the slider from code could be taken for a move by the player
        // and lead back here.
        if (std::abs(value - sliderValueLast_) < kEchoTolerance) return;

        const int maxCount = GetMaxCount();
        // Rounds down to whole copies: with 4 held, a slider at 0.6 gives 2.4 and so 2 copies.
        const double candidate = std::floor(value * static_cast<float>(maxCount));
        // A position below one copy changes nothing. With 4 held, 0.1 gives 0, so the old count
        // stays.
        if (candidate != cardToSellCount_ && candidate >= kMinCount && candidate <= maxCount) {
            SetCount(static_cast<int>(candidate));
            SoundPlayer::GetInstance().Play("sfx_ui_click");
            UpdateLayout();
        }
        // Runs even when the count did not change, so the slider snaps to a whole copy. In the
        // example above it goes from 0.6 to 0.5.
        UpdateSlider();
    }

    void OnSellButtonReleased() {
        // Limits the count again, as the number held may have changed since it was chosen.
        SetCount(cardToSellCount_);
        if (cardToSellCount_ > 0) {
            UpgradeCard sold = card_;
            // The sold card carries the number of copies, which both the removal from the profile
            // and the event use.
            sold.count = cardToSellCount_;
            const int amount = GetSellPrice();
            Rewarder({{RewardItemType::BlackMarketCurrency, amount}}).Claim();
            Profile().RemoveBikeUpgradeCards(sold);
            Game::GetInstance().Dispatch(UpgradeCardSoldEvent{sold, amount});
        }
        // Follows the removal, so the tile shows what is left.
        tile_->ShowCount(GetMaxCount());
        // Fits the choice to the remaining copies: after selling 3 of 5, the count drops to 2 and
        // the slider moves to its end.
        Choose(cardToSellCount_);
    }

    // These initialisers use `root_`, which the base class has set by then. They run in the order
    // of declaration.
    const ButtonPtr minusOneBtn_ = root_->Require<ButtonBox>("minus_1");
    const ButtonPtr plusOneBtn_ = root_->Require<ButtonBox>("plus_1");
    const ButtonPtr sellBtn_ = root_->Require<ButtonBox>("sell_btn");
    const std::shared_ptr<SliderBar> sellSlider_ = root_->Require<SliderBar>("Slider");
    const std::shared_ptr<TextLabel> sellPrice_ = root_->Require<TextLabel>("sell_price");
    const std::shared_ptr<TextLabel> sellSliderCount_ =
        root_->Require("bottom")->Require("v")->Require<TextLabel>("Label");

    // Null until `DidLoad`, which fills it before adding the listeners whose handlers use it.
    std::unique_ptr<UI::UpgradeCardWidget> tile_;
    /// Stands for the kind only.
    const UpgradeCard card_ = GetSelectedCard();
    int cardToSellCount_ = 0;
    // The position last set from code, from 0 to 1, against which incoming slider moves are
    // compared.
    float sliderValueLast_ = 0;
};

WidgetNeeds BlackMarketSellCardsLayoutNeeds() {
    return {Need<SliderBar>("Slider"),
            Need("bottom"),
            Need("bottom/v"),
            Need<TextLabel>("card_description"),
            Need<TextLabel>("card_rarity"),
            Need("cards"),
            Need<ButtonBox>("minus_1"),
            Need<ButtonBox>("plus_1"),
            Need<ButtonBox>("sell_btn"),
            Need<TextLabel>("sell_price"),
            Need<TextLabel>("subsystem_name"),
            Need<TextLabel>("v/Label")};
}

}  // namespace

void LoadBlackMarketSellCards() {
    UI::RegisterLayout<BlackMarketSellCardsLayout>("BlackMarketSellCardsLayout", "popups/bm_sell",
                                                   BlackMarketSellCardsLayoutNeeds());
}

}  // namespace quartermile
