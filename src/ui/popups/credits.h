#pragma once

namespace quartermile {

/// Registers "CreditsLayout".
void LoadCredits();

}  // namespace quartermile
