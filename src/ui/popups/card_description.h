#pragma once

#include <memory>

#include "ui/card.h"

namespace quartermile {

/// The card that a popup was opened for; there must be one.
UpgradeCard GetSelectedCard();

/// Fills the popup's header and description, and puts a read-only tile of the card into its "cards".
std::unique_ptr<UI::UpgradeCardWidget> DescribeCard(const Widget& popup, const UpgradeCard& card);

}  // namespace quartermile
