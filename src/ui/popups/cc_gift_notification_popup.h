#pragma once

namespace quartermile {

/// The popups for a message and for a gift of currency from customer care.
void LoadCCGiftNotificationPopUp();

}  // namespace quartermile
