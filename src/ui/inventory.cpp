/*
 * Fills two grids from the player's profile, one with a tile for each upgrade card held and one
 * with a single tile for the kept chests. Loading builds both. Opening a chest moves its contents
 * into the profile and then builds both again, so the profile stays the one source of what is
 * shown. The chest templates are taken in the constructor, before the first build empties their
 * grid.
 */
#include "ui/inventory.h"

#include "host/engine/log.h"
#include "host/services/chest_generator.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/card.h"

namespace quartermile {
namespace {

class InventoryLayout final : public ScreenLayout {
public:
    explicit InventoryLayout(WidgetPtr root)
        : ScreenLayout(std::move(root)),
          cardsGrid_(root_->Require("cards_scroll")->Require("grid")),
          chestsGrid_(root_->Require("chests_scroll")->Require("grid")),
          chestTemplate_(chestsGrid_->Require("chest_item")),
          emptyChestSlotTemplate_(chestsGrid_->Require("empty_item")) {}

    void DidLoad() override {
        GenerateCards();
        GenerateChests();
        TopBar::GetInstance().UpdateLocation("inventory");
    }

private:
    void WillUnload() override {
        // The tiles were subscribed one by one when made, and are released here before the layout
        // goes.
        for (const auto& tile : cardWidgets_) tile->Unsubscribe();
    }

    void GenerateCards() {
        cardsGrid_->RemoveAllChildren();
        // Drops the tile objects along with their widgets, so that the two lists stay in step when
        // the grid is built again.
        cardWidgets_.clear();
        for (const UpgradeCard& card : Profile().GetBikeUpgradeCards()) {
            // The profile may list a kind with no copies, which gets no tile.
            if (card.count <= 0) continue;
            // The grid holds only the root widget. The tile object is kept in `cardWidgets_` so
            // that it can be unsubscribed later.
            const auto& tile = cardWidgets_.emplace_back(UI::CardFactory::CreateCard(card));
            cardsGrid_->AddChild(tile->root);
            tile->Subscribe();
        }
    }

    /// One tile stands for all kept chests.
    void GenerateChests() {
        chestsGrid_->RemoveAllChildren();
        const int count = Profile().GetChestsCount();
        // With no chests the empty slot is shown and no listener is added, so there is no button
        // that could open a missing chest.
        if (count == 0) return chestsGrid_->AddChild(emptyChestSlotTemplate_);

        // Cloning leaves the template untouched for the next build. Each clone has its own button,
        // so the listener has to be added anew each time.
        const WidgetPtr tile = chestTemplate_->Clone();
        tile->SetId("inventory_chest_clone");
        tile->Require("quantity")->Require<TextLabel>("Label")->SetText(Format("%u", count));
        chestsGrid_->AddChild(tile);
        listeners_.Add<ButtonBoxReleasedEvent, &InventoryLayout::OnChestOpenButtonReleased>(
            *tile->Require<ButtonBox>("open_chest_btn"), this);
    }

    void OnChestOpenButtonReleased() {
        WriteLog("InventoryLayout:OnChestOpenButtonReleased");
        PlayerProfile& profile = Profile();
        // The pointer is held through the whole handler, as the chest is read before its entry is
        // removed. With three chests, index 0 is opened, the other two move up, and the tile then
        // reads 2.
        const ChestPtr chest = profile.GetChest(0);
        // Opening comes before the loops below, which read the cards and blueprints from the
        // chest.
        ChestGenerator::GetInstance().OpenChest(*chest);
        for (const UpgradeCard& card : chest->bikeUpgradeCards) profile.AddBikeUpgradeCards(card);
        for (const Blueprint& blueprint : chest->blueprints) profile.AddBlueprint(blueprint);
        profile.RemoveChest(0);

        // The cards are rebuilt too, since the chest may have added new kinds or raised counts
        // already shown.
        GenerateCards();
        GenerateChests();
    }

    const WidgetPtr cardsGrid_;
    const WidgetPtr chestsGrid_;
    const WidgetPtr chestTemplate_;
    const WidgetPtr emptyChestSlotTemplate_;
    std::vector<std::unique_ptr<UI::UpgradeCardWidget>> cardWidgets_;
};

WidgetNeeds InventoryNeeds() {
    // The tile of the kept chests is cloned only when there are some.
    const WidgetNeeds chestTile{Need("quantity"), Need<TextLabel>("quantity/Label"), Need<ButtonBox>("open_chest_btn")};
    // Both chest templates are needed at all times, because the constructor fetches them whether
    // or not the player has chests.
    return Joined({{Need("cards_scroll"), Need("cards_scroll/grid"), Need("chests_scroll"), Need("chests_scroll/grid"),
                    Need("chests_scroll/grid/empty_item")},
                   Within("chests_scroll/grid/chest_item", chestTile)});
}

}  // namespace

void LoadInventory() { UI::RegisterLayout<InventoryLayout>("Inventory", "inventory/default", InventoryNeeds()); }

}  // namespace quartermile
