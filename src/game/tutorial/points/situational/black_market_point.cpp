/*
 * Runs the black market tutorial as a chain of tips driven by attached screens and released
 * buttons. IsTriggered picks the first tip, Init loads the overlay with its tips hidden and tops
 * up the currency, and OnLayoutAttached then steers the cards popup, the market or the sell popup
 * as it comes up. ShowTip and HideTip swap the tips and drop the listeners of the one before, so a
 * step adds its own listeners after ShowTip. Once reached, the market is held and kept locked
 * until Destroy unlocks it and the top bar.
 */
#include <memory>
#include <optional>
#include <utility>

#include "game/tutorial/factory.h"
#include "game/tutorial/points/situational/situational_package.h"
#include "game/tutorial/points/situational/situational_point.h"
#include "host/engine/log.h"
#include "host/engine/screen_manager.h"
#include "host/services/black_market_manager.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/scene_world.h"
#include "host/services/top_bar.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"
#include "ui/black_market.h"

namespace quartermile {
namespace {

enum class BlackMarketTutorialTip { Entry = 1, Intro = 2, Sell = 3, Buy = 4 };
using Tip = BlackMarketTutorialTip;

// Maps each tip to its widget in the overlay. ShowOnlyTip walks this table, so a tip without an
// entry here would never be shown or hidden.
constexpr std::pair<Tip, std::string_view> kTipIds[]{
    {Tip::Entry, "bm_entry"},
    {Tip::Intro, "bm_intro"},
    {Tip::Sell, "bm_sell"},
    {Tip::Buy, "bm_buy"},
};

void SetTopBarEnabled(bool enabled) {
    for (const char* id : {"user_btn", "back_btn", "league", "top_bar_garage_btn", "shop_chests_btn",
                           "shop_currency_btn", "settings_btn"}) {
        TopBar::GetInstance().root->Require(id)->SetEnabled(enabled);
    }
}

void DisableTopBar() { SetTopBarEnabled(false); }
void EnableTopBar() { SetTopBarEnabled(true); }

bool IsAfterLadderRace() {
    // The race info may be absent, so it is tested before its level type is read.
    return IsOnRaceLevel() && Session().raceInfo && Session().raceInfo->levelInfo.type == TrackType::Normal;
}

/// The whole price of a special card, to a player who is short of it by however little.
void GiveMarketCurrency() {
    const int price = BlackMarketManager::GetInstance().GetMarketData().GetCardBuyCostByRarity(Card::Rarity::Special);
    // At a price of 50, a balance of 49 becomes 99, while a balance of 50 is left alone.
    if (Profile().GetBlackMarketCurrency() < price) Profile().AddBlackMarketCurrency(price);
}

void GiveSomethingToSell(BlackMarketLayout& market) {
    // One card is enough, as the lesson works on the first card of the grid. Without the refresh,
    // the grid would not yet show the card just added.
    if (Profile().GetBikeUpgradeCardsCount() > 0) return;
    Profile().AddBikeUpgradeCards(
        {.subsystemType = upgrades::Subsystem::Intake, .rarityType = Card::Rarity::Common, .count = 1});
    market.RefreshCenterLayout();
}

/// Leads from the cards of a race into the market, through the sell popup and to the offers. The market and the top
/// bar are locked on the way.
class BlackMarketTutorialPoint final : public SituationalPoint {
public:
    BlackMarketTutorialPoint(TutorialManager& owner, std::string id)
        : SituationalPoint(owner, std::move(id), DoneKey::kBlackMarket) {}

    bool IsTriggered() override {
        if (!SceneWorld::GetInstance().IsLevelLoaded() || IsPassed()) return false;
        const bool inMarket = IsSet(SituationFlag::kEnteredBlackMarket);
        const bool overCards = IsSet(SituationFlag::kEnteredCardsPopUp) && IsAfterLadderRace();
        if (!(inMarket || overCards) || !BlackMarketManager::GetInstance().IsUnlocked()) return false;
        // If both flags are set the market wins: the player is already there, and the tip that
        // leads into it would come too late.
        currentTip_ = inMarket ? Tip::Intro : Tip::Entry;
        return true;
    }

    void Init() override {
        screenListeners_.Add<&BlackMarketTutorialPoint::OnLayoutAttached>(Game::GetInstance(), this);
        overlay_.Load("BlackMarketTutorialLayout");
        // An empty optional matches no tip, so the overlay starts with all four hidden.
        ShowOnlyTip(std::nullopt);
        GiveMarketCurrency();
    }

    void Destroy() override {
        screenListeners_.Clear();
        listeners_.Clear();
        DropStencil(touchStencil_);
        DropStencil(dimStencil_);
        overlay_.Remove();
        // The exchange both reads and empties the pointer, so the unlocking is done only if the
        // market was reached, and only once. A tutorial ended over the cards popup never locked
        // anything.
        if (const auto market = std::exchange(blackMarketLayout_, nullptr)) {
            EnableTopBar();
            market->EnableOffersAndCards();
        }
    }

private:
    void OnLayoutAttached(const ScreenAttachedEvent& event) {
        if (!event.layout) return;
        const std::string& name = event.layout->layout_name;
        if (name == "ChestPrizePopUp") SteerCardsPopUp(*event.layout->GetRoot());
        if (name == "BlackMarketLayout") SteerMarket(LayoutCast<BlackMarketLayout>(event.layout));
        // The sell popup is steered only while the market is held, because the steps after it
        // highlight a part of the market and the dimming stencil is made there.
        if (name == "BlackMarketSellCardsLayout" && blackMarketLayout_) SteerSellPopUp(*event.layout->GetRoot());
    }

    void SteerCardsPopUp(const Widget& popup) {
        ShowTip(Tip::Entry);
        // Hides the other button of the popup, leaving the one that leads on to the market.
        popup.Require("gar_cont")->SetVisible(false);
        listeners_.Add<ButtonBoxReleasedEvent, &BlackMarketTutorialPoint::OnContinueButtonReleased>(
            *popup.Require("forward_btn"), this);
    }

    void OnContinueButtonReleased() {
        // HideTip goes by currentTip_ to choose how the overlay is taken down, so the tip may
        // change only after it.
        HideTip();
        currentTip_ = Tip::Intro;
        GameLogic::EmitTrigger("TriggerFromCardsToBlackMarket");
    }

    void SteerMarket(std::shared_ptr<BlackMarketLayout> market) {
        blackMarketLayout_ = std::move(market);
        WriteLog("Black market layout attached");
        // The card has to be there before the locking and the framing below, both of which count
        // on a first card.
        GiveSomethingToSell(*blackMarketLayout_);
        DisableTopBar();
        blackMarketLayout_->DisableOffersAndCardsExceptFirst();
        // The market rebuilds its cards, enabled, when the sell popup closes.
        screenListeners_.Add<BlackMarketUpdateEvent, &BlackMarketLayout::DisableOffersAndCardsExceptFirst>(
            *blackMarketLayout_, blackMarketLayout_.get());
        // Shows Intro, whether the tutorial began in the market or came by way of the cards. It
        // also clears the listeners of the tip before, so the one that hides this tip is added
        // further down.
        ShowTip(currentTip_);

        FrameFirstCard(dimStencil_, "black_market_tutorial_stencil_gradient");
        FrameFirstCard(touchStencil_, "black_market_tutorial_stencil_sensor");
        // Only the first card is left to be released, and the market itself opens the sell popup for it.
        listeners_.Add<ButtonBoxReleasedEvent, &BlackMarketTutorialPoint::HideTip>(*blackMarketLayout_, this);
    }

    template <class Kind>
    void FrameFirstCard(std::shared_ptr<Kind>& stencil, const char* id) {
        // An earlier stencil is dropped first, so a market attached again does not leave two of
        // them in the overlay.
        DropStencil(stencil);
        stencil = std::make_shared<Kind>(id);
        overlay_->AddChild(stencil, blackMarketLayout_->GetRoot()->GetChildCount() - 1, InsertMode::Insert);
        // The layout is brought up to date before the card's rectangle is taken, so that the hole
        // lies where the card really is.
        ScreenManager::GetInstance().ForceLayout();
        stencil->AddWidgetRect(*blackMarketLayout_->cardsGrid->GetChild(0));
    }

    /// It may come again, as the last tip leaves the first card within reach.
    void SteerSellPopUp(const Widget& popup) {
        ShowTip(Tip::Sell);
        // The touch stencil was cut for the first card of the market, while the buttons to be
        // pressed now are in the popup. The dimming stays and is moved to the popup.
        DropStencil(touchStencil_);
        Highlight(*popup.Require("popup_bg"));
        // Closing the popup leads on just as selling does, so the player is not made to part with
        // a card.
        for (const char* id : {"sell_btn", "close_btn"}) {
            listeners_.Add<ButtonBoxReleasedEvent, &BlackMarketTutorialPoint::OnSellButtonContainerReleased>(
                *popup.Require(id), this);
        }
    }

    void OnSellButtonContainerReleased() {
        ShowTip(Tip::Buy);
        Highlight(*blackMarketLayout_->GetRoot()->Require("right"));
        // The sensor belongs to the tip itself, and a touch on it, not a purchase, completes the
        // tutorial.
        listeners_.Add<TouchSensorReleasedEvent, &BlackMarketTutorialPoint::OnSensorReleased>(
            *overlay_->Require("bm_buy")->Require("Sensor"), this, false);
    }

    void OnSensorReleased() {
        // Marked before End, so the pass is on record by the time the point is given up.
        MarkPassed();
        End();
    }

    /// In place of the tip before it, whose listeners go with it.
    void ShowTip(Tip tip) {
        // Has to run before currentTip_ changes. Going from Sell to Buy, it takes the overlay down
        // as a topmost layout because the old tip is Sell, and then Buy is shown as an ordinary
        // overlay.
        HideTip();
        currentTip_ = tip;
        ShowOnlyTip(tip);
        ScreenManager& screens = ScreenManager::GetInstance();
        tip == Tip::Sell ? screens.EnableTopMostLayout(overlay_.GetLayout()) : overlay_.Show();
    }

    void HideTip() {
        listeners_.Clear();
        ScreenManager& screens = ScreenManager::GetInstance();
        const ScreenLayout& layout = *overlay_.GetLayout();
        // Mirrors the choice in ShowTip: what was enabled as topmost must be disabled as topmost.
        currentTip_ == Tip::Sell ? screens.DisableTopMostLayout(layout) : screens.DisableOverlayLayout(layout);
        ShowOnlyTip(std::nullopt);
    }

    void ShowOnlyTip(std::optional<Tip> shown) const {
        // Comparing a tip with an empty optional yields false, so passing nullopt hides them all.
        for (const auto& [tip, id] : kTipIds) overlay_->Require(id)->SetVisible(tip == shown);
    }

    void Highlight(const Widget& widget) const {
        ScreenManager::GetInstance().ForceLayout();
        // The old rectangle is cleared first, otherwise the part highlighted before would stay
        // bright as well.
        dimStencil_->Clear();
        dimStencil_->AddWidgetRect(widget);
    }

    Tip currentTip_ = Tip::Intro;
    /// Held for as long as it is locked. The dimming lasts just as long.
    std::shared_ptr<BlackMarketLayout> blackMarketLayout_;
    std::shared_ptr<DimStencil> dimStencil_;
    std::shared_ptr<TouchStencil> touchStencil_;
    /// These last for the whole tutorial, and `listeners_` for one tip.
    ListenerGroup screenListeners_;
};

}  // namespace

void LoadBlackMarketPoint() {
    // The name must be the one that Init loads.
    UI::RegisterLayout<HostingLayout>("BlackMarketTutorialLayout", "tutorial/state_10");
    TutorialPointFactory::Register<BlackMarketTutorialPoint>("BlackMarketTutorialPoint");
}

}  // namespace quartermile
