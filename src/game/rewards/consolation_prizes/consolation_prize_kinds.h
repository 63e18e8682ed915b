#pragma once

namespace quartermile {

/// Registers the prizes that any race offers, in the order in which the results list them.
void LoadConsolationPrizeKinds();

}  // namespace quartermile
