#pragma once

namespace quartermile {

/// The layouts in which the state machine shows all others.
void LoadRoot();
void LoadMenuHost();
void LoadPopUpHost();
void LoadDebugOverlay();

}  // namespace quartermile
