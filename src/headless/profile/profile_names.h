#pragma once

#include <string>

#include "headless/content/data_reader.h"

namespace quartermile {

/// What the player is called. A name that was never given is empty.
struct ProfileNames {
    /// Draws the generated name.
    ProfileNames();
    explicit ProfileNames(const DataReader& data);
    Json Save() const;

    const std::string& GetDisplayName() const;

    std::string nickName;
    std::string socialName;
    std::string generatedName;
};

}  // namespace quartermile
