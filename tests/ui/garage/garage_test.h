#pragma once

#include <string>
#include <vector>

#include "host/services/buy_cost.h"
#include "support/game_test.h"

namespace quartermile {

/// Finds the garage's tiles by their items, as a player does by their pictures.
class GarageTest : public GameTest {
protected:
    void Enter() { Play("tap top_bar_garage_btn; wait 0.05"); }
    void Reenter() { Play("back; tap top_bar_garage_btn; wait 0.05"); }

    /// The items that have a tile on the shown tab, in order.
    std::vector<std::string> Listed() const;
    /// The id of the item's tile; empty when it has none.
    std::string Tile(const std::string& itemId) const;
    void Select(const std::string& itemId) { Play("tap " + Tile(itemId) + "; wait 0.05"); }
    /// Taps whichever price button is shown.
    void Buy();
    bool ShowsPrice() const;
    /// Opens the class filter if need be, and picks "all", or "a" to "d".
    void Filter(const std::string& name);

    static BuyCost CostOf(const std::string& itemId);
    static void SetBalance(BuyCost balance);
    static void Unlock(const std::string& bikeId);
    static void Own(const std::string& bikeId);
};

using GarageEditionTest = PerEdition<GarageTest>;

}  // namespace quartermile
