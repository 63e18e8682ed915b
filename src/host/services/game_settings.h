#pragma once

#include <string>
#include <vector>

#include "host/engine/host.h"

namespace quartermile {

/// The player's choices on this device. The host keeps whatever is written here; nobody has to ask for a save.
class GameSettings : public Service<GameSettings> {
public:
    /// The language codes, in either case, that the distributor's wrapper offers.
    virtual const std::vector<std::string>& GetLanguagesSupport() const = 0;
    int GetLanguagesCount() const { return static_cast<int>(GetLanguagesSupport().size()); }

    /// From 0 to 1.
    float soundVolume = 1;
    float musicVolume = 1;
    float sfxVolume = 1;
    bool isSpeedFormatKmH = true;
};

}  // namespace quartermile
