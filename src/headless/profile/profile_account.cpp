/*
 * Reads and writes the account flags under JSON keys that differ from the field names, so the
 * constructor and `Save` must change together.
 */
#include "headless/profile/profile_account.h"

#include <nlohmann/json.hpp>

namespace quartermile {

ProfileAccount::ProfileAccount(const DataReader& data)
    : neverLoggedInFacebook(data["neverLoggedIn"].Bool()),
      pushNotificationsEnabled(data["push"].Bool()),
      isBannedFromGame(data["banned"].Bool()) {}

Json ProfileAccount::Save() const {
    return {{"neverLoggedIn", neverLoggedInFacebook}, {"push", pushNotificationsEnabled}, {"banned", isBannedFromGame}};
}

}  // namespace quartermile
