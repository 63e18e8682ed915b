#pragma once

#include <memory>

#include "host/engine/widgets.h"
#include "host/services/cards.h"

namespace quartermile::UI {

/// Fills the tile of a card or a blueprint. Its owner adds `root` to a container, which then keeps the tile.
class CardWidget {
public:
    virtual ~CardWidget() = default;

    void ShowCount(int count) const;
    /// Hides the count, with its background where the tile has one.
    void HideCountLabel() const;
    /// Takes the count's container out of the tile for good.
    void RemoveCountContainer() const;

    const WidgetPtr root;

protected:
    CardWidget(WidgetPtr tile, int count);

private:
    std::shared_ptr<TextLabel> countLabel_;
    WidgetPtr countContainer_;
};

class UpgradeCardWidget : public CardWidget, public EventReceiver {
public:
    UpgradeCardWidget(WidgetPtr tile, UpgradeCard shownCard);

    void SetReadonly(bool readonly) const { button->SetReadonly(readonly); }

    /// From now on a tap selects the card and opens its description, for as long as this object lives.
    void Subscribe();
    void Unsubscribe();

    const UpgradeCard card;
    const ButtonPtr button;

private:
    void OnReleased();
};

class BikeSpecificUpgradeCardWidget final : public UpgradeCardWidget {
public:
    BikeSpecificUpgradeCardWidget(WidgetPtr tile, UpgradeCard shownCard);
};

class BlueprintCardWidget final : public CardWidget {
public:
    BlueprintCardWidget(WidgetPtr tile, Blueprint shownBlueprint);

    const Blueprint card;
};

/// Makes each tile afresh from its prefab, with a root id that no other tile of the run has.
class CardFactory {
public:
    static std::unique_ptr<UpgradeCardWidget> CreateCard(const UpgradeCard& card);
    static std::unique_ptr<BlueprintCardWidget> CreateBlueprintCard(const Blueprint& blueprint);
};

/// Registers what the tiles bind in their prefabs.
void LoadCards();

/// Selects the card in the session and asks for the popup that describes it.
void ShowUpgradeCardInfo(const UpgradeCard& card);

}  // namespace quartermile::UI
