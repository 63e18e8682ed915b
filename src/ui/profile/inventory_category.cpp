#include "ui/profile/inventory_category.h"

#include <vector>

#include "host/engine/localizer.h"
#include "host/services/black_market_manager.h"
#include "host/services/dlc_manager.h"
#include "host/services/player_profile.h"
#include "ui/bm_timer_task.h"
#include "ui/card.h"

namespace quartermile {
namespace {

/// Builds its grid and its strip once, when it loads.
class InventoryCategory final : public ProfileCategory {
public:
    InventoryCategory(ProfileLayout& layout, WidgetPtr pageRoot)
        : ProfileCategory(layout, ProfileCategoryId::Inventory, std::move(pageRoot), "inventory_page_btn"),
          cardsGrid_(pageRoot_->Require("inventory_scroll")->Require("grid")) {}

    void DidLoad() override {
        GenerateUpgradeCards();

        const WidgetPtr strip = pageRoot_->Require("bl_m");
        if (IS_DLC_LOADED() && BlackMarketManager::GetInstance().IsUnlocked()) {
            tasks_.Start<BMTimerTask>(pageRoot_->Require<TextLabel>("timer"));
            GenerateBlackMarketTabCards(*strip->Require("v")->Require("v"));
            strip->RequireChild("locked")->SetVisible(false);
        } else {
            strip->RequireChild("default_state")->SetVisible(false);
            // Without the content pack no number of wins opens the strip, so it does not speak of wins.
            if (!IS_DLC_LOADED()) {
                strip->RequireChild<TextLabel>("locked")->SetText(Localize("STR_PROFILE_MARKET_NEEDS_PACK"));
            }
        }
        ProfileCategory::DidLoad();
    }

    void WillUnload() override {
        for (const auto& cardWidget : cardWidgets_) cardWidget->Unsubscribe();
        ProfileCategory::WillUnload();
    }

private:
    void GenerateUpgradeCards() {
        cardsGrid_->RemoveAllChildren();
        for (const UpgradeCard& card : Profile().GetBikeUpgradeCards()) {
            if (card.count > 0) AddCard(card, *cardsGrid_);
        }
        root_->Require("no_cards")->SetVisible(cardsGrid_->GetChildCount() == 0);
    }

    void GenerateBlackMarketTabCards(const Widget& container) {
        const OfferManager& offers = BlackMarketManager::GetInstance().GetOfferManager();
        int index = 0;
        for (const WidgetPtr& slot : {container.Require("1"), container.Require("2")->RequireChild("s"),
                                      container.Require("3")->RequireChild("s")}) {
            slot->RemoveAllChildren();
            AddCard(offers.GetOffer(index++), *slot).HideCountLabel();
        }
    }

    UI::UpgradeCardWidget& AddCard(const UpgradeCard& card, Widget& parent) {
        UI::UpgradeCardWidget& cardWidget = *cardWidgets_.emplace_back(UI::CardFactory::CreateCard(card));
        parent.AddChild(cardWidget.root);
        cardWidget.Subscribe();
        return cardWidget;
    }

    WidgetPtr cardsGrid_;
    std::vector<std::unique_ptr<UI::UpgradeCardWidget>> cardWidgets_;
};

}  // namespace

std::unique_ptr<ProfileCategory> MakeInventoryCategory(ProfileLayout& layout, WidgetPtr pageRoot) {
    return std::make_unique<InventoryCategory>(layout, std::move(pageRoot));
}

}  // namespace quartermile
