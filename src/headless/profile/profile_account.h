#pragma once

#include "headless/content/data_reader.h"

namespace quartermile {

/// What the online services know of the player, besides the names.
struct ProfileAccount {
    ProfileAccount() = default;
    explicit ProfileAccount(const DataReader& data);
    Json Save() const;

    bool neverLoggedInFacebook = true;
    bool pushNotificationsEnabled = true;
    bool isBannedFromGame = false;
};

}  // namespace quartermile
