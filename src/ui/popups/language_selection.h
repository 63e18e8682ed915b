#pragma once

namespace quartermile {

/// Registers "LanguageSelection".
void LoadLanguageSelection();

}  // namespace quartermile
