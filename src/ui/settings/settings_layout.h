#pragma once

namespace quartermile {

/// Registers "SettingsLayout".
void LoadSettingsLayout();

}  // namespace quartermile
