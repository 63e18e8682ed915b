#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/engine/lookup.h"
#include "host/engine/screen_layout.h"
#include "host/engine/widgets.h"
#include "ui/card.h"

namespace quartermile {

/// Writes the cost of new offers into the "price" of `holder`, with the icon of the currency that pays it: gold in the
/// freemium edition, coins in the premium one. The market and its refresh popup have one layout for both.
void ShowRefreshCost(const Widget& holder);

/// The player's cards, each of which opens the sell popup, beside the market's offers. It rebuilds after its own
/// purchases and on `BlackMarketUpdateEvent`, and at no other time.
class BlackMarketLayout final : public ScreenLayout {
public:
    explicit BlackMarketLayout(WidgetPtr root);

    void DidLoad() override;

    // The black-market tutorial steers the screen through these.

    /// Rebuilds the sell grid and the balance.
    void RefreshCenterLayout();
    /// Leaves only the first sell tile to be tapped.
    void DisableOffersAndCardsExceptFirst();
    void EnableOffersAndCards();

    /// A tile's id is the index of its card in the profile's list.
    const WidgetPtr cardsGrid;

private:
    struct Offer {
        std::unique_ptr<UI::UpgradeCardWidget> card;
        /// Both buy. The off state only shows that the balance was short when the slot was built.
        ButtonPtr buyOn;
        ButtonPtr buyOff;
    };

    void WillUnload() override;

    void GenerateCards();
    WidgetPtr MakeSellTile(const UpgradeCard& card) const;
    const WidgetPtr& GetCardTemplate(Card::Rarity rarity) const {
        return ValueAt(cardTemplates_, rarity, "the market has no card of this rarity");
    }
    void RefreshOfferWidget();
    static void RefreshOfferBuyButton(const Offer& offer);
    void RemoveOfferListeners();
    void SetControlsEnabled(bool enabled);

    void OnButtonBuyReleased(const ButtonBoxReleasedEvent& event);
    void OnButtonRefreshReleased();
    void OnButtonContainerPressed(const ButtonBoxReleasedEvent& event);
    void OnBlackMarketUpdate();

    const WidgetPtr noCardsWidget_;
    const WidgetPtr offerWidget_;
    const std::shared_ptr<TextLabel> currencyLabel_;
    const ButtonPtr refreshBtn_;
    const std::shared_ptr<TextLabel> refreshTimer_;
    std::map<Card::Rarity, WidgetPtr> cardTemplates_;

    /// The buttons of the sell tiles, in grid order.
    std::vector<ButtonPtr> cardButtons_;
    ListenerGroup cardListeners_;
    std::vector<Offer> offers_;
    ListenerGroup offerListeners_;
    TaskPtr updateRefreshTimerTask_;
};

void LoadBlackMarket();

}  // namespace quartermile
