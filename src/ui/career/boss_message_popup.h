#pragma once

namespace quartermile {

/// A boss's line of speech, chosen by the season and the bosses beaten in it.
void LoadBossMessagePopup();

}  // namespace quartermile
