#pragma once

namespace quartermile {

/// The lessons as they are replayed from the settings. No point of theirs starts by itself, or stores anything.
void LoadRecollectionPackage();

void LoadBasicReplay();
void LoadNitroReplay();
void LoadExtremeNitroReplay();

}  // namespace quartermile
