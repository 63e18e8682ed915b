#pragma once

namespace quartermile {

/// The choice between the device's profile and one stored online, with its confirmation.
void LoadProfileConflictPopUp();

}  // namespace quartermile
