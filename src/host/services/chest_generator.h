#pragma once

#include <string_view>

#include "host/engine/host.h"
#include "host/services/cards.h"

namespace quartermile {

class ChestGenerator : public Service<ChestGenerator> {
public:
    /// A chest with its contents already drawn; null for an unknown rule.
    virtual ChestPtr GenerateChest(std::string_view cardsRule) = 0;
    /// Announces the opening. It neither draws again nor credits anything.
    virtual void OpenChest(const Chest& chest) = 0;

    /// How many cards every chest of the rule is sure to hold, in all and of one rarity. The rule must exist.
    virtual int GetTotalCardsCount(std::string_view cardsRule) const = 0;
    virtual int GetGuaranteedCardsCount(std::string_view cardsRule, Card::Rarity rarity) const = 0;
};

/// On `Game`.
struct ChestOpenedEvent {};

}  // namespace quartermile
