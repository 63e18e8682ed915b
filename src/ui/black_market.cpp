/*
 * Shows the black market screen: tiles for the player's own cards, slots with the market's offers,
 * the balance, the refresh cost and a countdown. Each rebuild reads the profile and the offer
 * manager anew and drops the earlier tiles together with their listeners. Buttons carry an index
 * as user data, which the handlers turn back into a card. Selling and refreshing only emit
 * triggers for popups, whereas a purchase is carried out here and ends in a full rebuild.
 */
#include "ui/black_market.h"

#include <string>
#include <utility>

#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/black_market_manager.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/sprites_storage.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/bm_timer_task.h"
#include "ui/rewarder.h"
#include "ui/script_transaction.h"

namespace quartermile {
namespace {

// GetCardTemplate looks a rarity up in the map that the constructor fills from this table, so a
// new rarity needs a row here before the grid can show it.
constexpr std::pair<Card::Rarity, std::string_view> kCardTemplateIds[]{
    {Card::Rarity::Common, "card_template_normal"},
    {Card::Rarity::Special, "card_template_special"},
    {Card::Rarity::Extreme, "card_template_extreme"},
    {Card::Rarity::BikeSpecific, "card_template_legendary"},
};

const MarketData& Prices() { return BlackMarketManager::GetInstance().GetMarketData(); }
const OfferManager& Offers() { return BlackMarketManager::GetInstance().GetOfferManager(); }

void ShowPrice(const Widget& holder, int price) { holder.Require<TextLabel>("price")->SetText(std::to_string(price)); }

void CopyText(const Widget& from, const Widget& to, std::string_view id) {
    to.Require<TextLabel>(id)->SetText(from.Require<TextLabel>(id)->GetText());
}

void CopySprite(const Widget& from, const Widget& to, std::string_view id) {
    to.Require<Picture>(id)->SetSprite(from.Require<Picture>(id)->GetSprite());
}

}  // namespace

void ShowRefreshCost(const Widget& holder) {
    const auto price = holder.Require<TextLabel>("price");
    price->SetText(std::to_string(Prices().GetRefreshCost()));
    price->SetIcon(Build().VERSION_IS_FREEMIUM ? Sprites().GetHardCurrencyIcon() : Sprites().GetSoftCurrencyIcon());
}

BlackMarketLayout::BlackMarketLayout(WidgetPtr root)
    : ScreenLayout(std::move(root)),
      cardsGrid(root_->Require("grid")),
      noCardsWidget_(root_->Require("no_cards")),
      offerWidget_(root_->Require("right")),
      currencyLabel_(root_->Require<TextLabel>("bm_currency")),
      refreshBtn_(root_->Require<ButtonBox>("refresh_btn")),
      refreshTimer_(root_->Require<TextLabel>("timer")) {
    for (const auto& [rarity, id] : kCardTemplateIds) cardTemplates_[rarity] = root_->Require(id);
    listeners_.Add<ButtonBoxReleasedEvent, &BlackMarketLayout::OnButtonRefreshReleased>(*refreshBtn_, this);
    ShowRefreshCost(*offerWidget_->Require("top"));
}

void BlackMarketLayout::DidLoad() {
    TopBar::GetInstance().UpdateLocation("$STR_REDIRECT_BLACK_MARKET");
    WriteLog("Black Market Layout here!");
    RefreshCenterLayout();
    RefreshOfferWidget();
    listeners_.Add<BlackMarketUpdateEvent, &BlackMarketLayout::OnBlackMarketUpdate>(*this, this);
}

void BlackMarketLayout::WillUnload() {
    WriteLog("Black Market Layout unload!");
    cardListeners_.Clear();
    RemoveOfferListeners();
}

void BlackMarketLayout::RefreshCenterLayout() {
    const bool hasCards = Profile().GetBikeUpgradeCardsCount() > 0;
    noCardsWidget_->SetVisible(!hasCards);
    cardsGrid->SetVisible(hasCards);
    GenerateCards();

    currencyLabel_->SetText(Localizer::GetInstance().FormatCurrency(Profile().GetBlackMarketCurrency()));
    // The timer task never ends by itself, so the one from the previous build is completed first;
    // otherwise each rebuild would leave one more task writing to the same label. On the first
    // build there is none yet.
    if (updateRefreshTimerTask_) updateRefreshTimerTask_->Complete();
    updateRefreshTimerTask_ = tasks_.Start<BMTimerTask>(refreshTimer_);
}

// Everything is switched off first, then the first tile is switched on again; with an empty grid
// nothing stays enabled. GenerateCards refills cardButtons_, so the disabled state does not carry
// over to tiles that are built later.
void BlackMarketLayout::DisableOffersAndCardsExceptFirst() {
    SetControlsEnabled(false);
    if (!cardButtons_.empty()) cardButtons_.front()->SetEnabled(true);
}

void BlackMarketLayout::EnableOffersAndCards() { SetControlsEnabled(true); }

void BlackMarketLayout::SetControlsEnabled(bool enabled) {
    for (const ButtonPtr& button : cardButtons_) button->SetEnabled(enabled);
    for (const Offer& offer : offers_) {
        for (const ButtonPtr& button : {offer.card->button, offer.buyOn, offer.buyOff}) button->SetEnabled(enabled);
    }
    refreshBtn_->SetEnabled(enabled);
}

void BlackMarketLayout::GenerateCards() {
    cardListeners_.Clear();
    cardButtons_.clear();
    cardsGrid->RemoveAllChildren();

    // The loop ends at the first index for which the profile returns null. Cards with no copies
    // left get no tile but still use up their index: with counts 2, 0 and 1 the grid has two
    // tiles, with the ids 0 and 2, at positions 0 and 1 of cardButtons_. The index must stay the
    // profile's, because OnButtonContainerPressed looks the card up by it.
    for (int index = 0; const UpgradeCard* card = Profile().GetBikeUpgradeCardPtr(index); ++index) {
        if (card->count <= 0) continue;
        const WidgetPtr tile = MakeSellTile(*card);
        tile->SetId(std::to_string(index));
        cardsGrid->AddChild(tile);

        const ButtonPtr& button = cardButtons_.emplace_back(tile->Require<ButtonBox>("card_btn"));
        button->SetUserData(index);
        cardListeners_.Add<&BlackMarketLayout::OnButtonContainerPressed>(*button, this);
    }
}

// Builds a complete card tile just to read its texts and sprites, and copies them into a clone of
// the rarity's template. The object from CardFactory is gone after its line; source keeps the root
// widget alive. Picture and price are required in a template, while the count is optional, and the
// bike's name and logo are copied only if both are there.
WidgetPtr BlackMarketLayout::MakeSellTile(const UpgradeCard& card) const {
    WidgetPtr tile = GetCardTemplate(card.rarityType)->Clone();
    const WidgetPtr source = UI::CardFactory::CreateCard(card)->root;
    if (tile->Find("number")) CopyText(*source, *tile, "number");
    CopySprite(*source, *tile, "pic");
    if (tile->Find("bike_name") && tile->Find("bike_logo")) {
        CopyText(*source, *tile, "bike_name");
        CopySprite(*source, *tile, "bike_logo");
    }
    ShowPrice(*tile, Prices().GetCardSellCost(card));
    return tile;
}

void BlackMarketLayout::RefreshOfferWidget() {
    // Must run while offers_ still holds the old tiles, because it unsubscribes each of them.
    RemoveOfferListeners();
    offers_.clear();

    for (const UpgradeCard& card : Offers().GetOffers()) {
        const int index = static_cast<int>(offers_.size());
        // Slots are named from 1 but offers are counted from 0, so the offer with index 0 goes
        // into widget "1". BlackMarketLayoutNeeds lists the slots 1 to 3.
        const WidgetPtr slot = offerWidget_->Require(std::to_string(index + 1));
        offers_.push_back({UI::CardFactory::CreateCard(card), slot->Require<ButtonBox>("buy_card_btn_on"),
                           slot->Require<ButtonBox>("buy_card_btn_off")});
        // This reference is good only until the next push_back, so it must not be kept beyond this
        // pass. The tile object sits behind a unique_ptr, so the listener that Subscribe adds for
        // it is not disturbed when the vector grows.
        const Offer& offer = offers_.back();

        for (const ButtonPtr& button : {offer.buyOn, offer.buyOff}) {
            button->SetUserData(index);
            offerListeners_.Add<&BlackMarketLayout::OnButtonBuyReleased>(*button, this);
        }
        RefreshOfferBuyButton(offer);

        offer.card->RemoveCountContainer();
        offer.card->Subscribe();
        const WidgetPtr cards = slot->Require("cards");
        cards->RemoveAllChildren();
        cards->AddChild(offer.card->root);
    }
}

void BlackMarketLayout::RefreshOfferBuyButton(const Offer& offer) {
    const int price = Prices().GetCardBuyCost(offer.card->card);
    // A balance equal to the price is enough: with 50 in hand, a card for 50 shows buyOn and one
    // for 51 shows buyOff. Exactly one of the two is visible.
    const bool affordable = Profile().GetBlackMarketCurrency() >= price;
    ShowPrice(*offer.buyOn, price);
    ShowPrice(*offer.buyOff, price);
    offer.buyOn->SetVisible(affordable);
    offer.buyOff->SetVisible(!affordable);
}

void BlackMarketLayout::RemoveOfferListeners() {
    for (const Offer& offer : offers_) offer.card->Unsubscribe();
    offerListeners_.Clear();
}

void BlackMarketLayout::OnButtonBuyReleased(const ButtonBoxReleasedEvent& event) {
    const int index = event.button->GetUserData();
    WriteLog("Offer number: %d", index);
    // Held by value, since the rebuild below replaces the offers' tiles and the event at the end
    // still needs the card.
    const UpgradeCard card = Offers().GetOffer(index);

    const int price = Prices().GetCardBuyCost(card);
    // Perform decides, not the look of the button: the balance may have changed since the slot was
    // drawn. The card is claimed only after it succeeds; on failure the popup is asked for and
    // nothing is rebuilt.
    if (!ScriptTransaction({{ScriptTransactionItemType::BlackMarketCurrency, price}}).Perform()) {
        WriteLog("Not enough bm currency");
        GameLogic::EmitTrigger("to_notEnoughBMC_popup");
        return;
    }
    Rewarder({{RewardItemType::UpgradeCard, card}}).Claim();
    OnBlackMarketUpdate();
    Game::GetInstance().Dispatch(UpgradeCardBoughtEvent{card});
}

void BlackMarketLayout::OnButtonRefreshReleased() {
    WriteLog("[BLACK MARKET] Refresh button released");
    GameLogic::EmitTrigger("Trigger.ToBMRefreshPopUp");
}

void BlackMarketLayout::OnButtonContainerPressed(const ButtonBoxReleasedEvent& event) {
    const int index = event.button->GetUserData();
    WriteLog("pressed: %d", index);
    // The profile may have been replaced from outside since the grid was built.
    const UpgradeCard* card = Profile().GetBikeUpgradeCardPtr(index);
    if (!card) return;
    Session().selectedUpgradeCard = *card;
    GameLogic::EmitTrigger("to_BlackMarketSellCards_popup");
}

void BlackMarketLayout::OnBlackMarketUpdate() {
    WriteLog("Black Market Update!");
    RefreshCenterLayout();
    RefreshOfferWidget();
}

namespace {

// These paths go with the lookups in the class above, so a widget that is newly required or
// renamed there has to be changed here too.
WidgetNeeds BlackMarketLayoutNeeds() {
    return {Need<ButtonBox>("1/buy_card_btn_off"),
            Need<ButtonBox>("1/buy_card_btn_on"),
            Need("1/cards"),
            Need<TextLabel>("bm_currency"),
            Need<TextLabel>("buy_card_btn_off/price"),
            Need<TextLabel>("buy_card_btn_on/price"),
            Need("card_template_extreme"),
            Need("card_template_legendary"),
            Need("card_template_normal"),
            Need<ButtonBox>("card_template_normal/card_btn"),
            Need<TextLabel>("card_template_normal/number"),
            Need<Picture>("card_template_normal/pic"),
            Need<TextLabel>("card_template_normal/price"),
            Need("card_template_special"),
            Need<ButtonBox>("card_template_special/card_btn"),
            Need<TextLabel>("card_template_special/number"),
            Need<Picture>("card_template_special/pic"),
            Need<TextLabel>("card_template_special/price"),
            Need("grid"),
            Need("no_cards"),
            Need<ButtonBox>("refresh_btn"),
            Need("right"),
            Need("right/1"),
            Need("right/2"),
            Need("right/3"),
            Need("right/top"),
            Need<TextLabel>("timer"),
            Need<TextLabel>("top/price")};
}

WidgetNeeds BlackMarketSellButtonNeeds() {
    return {Need<TextLabel>("number"), Need<Picture>("pic"), Need<TextLabel>("price")};
}

}  // namespace

void LoadBlackMarket() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("black_market/sell_button", BlackMarketSellButtonNeeds());
    UI::RegisterLayout<BlackMarketLayout>("BlackMarketLayout", "black_market/default", BlackMarketLayoutNeeds());
}

}  // namespace quartermile
