#pragma once

namespace quartermile {

/// The popups for a save that customer care has sent: one imposed, one offered.
void LoadCCSavePopUp();

}  // namespace quartermile
