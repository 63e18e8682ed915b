#pragma once

namespace quartermile {

/// Registers "CardInfoPupUp", which describes the card selected in the session.
void LoadCardInfoPopUp();

}  // namespace quartermile
