#pragma once

namespace quartermile {

/// Registers "CardInfoPupUp", which describes the card selected in the run record.
void LoadCardInfoPopUp();

}  // namespace quartermile
