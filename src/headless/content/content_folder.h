#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "headless/content/data_reader.h"

namespace quartermile {

/// The game's files. Each stand-in reads and checks its own when it is installed. Throws `ContentError`.
class ContentFolder {
public:
    explicit ContentFolder(std::string directory);

    std::string PathOf(std::string_view relativePath) const;
    DataReader Read(std::string_view relativePath) const;
    /// Every JSON file directly in a folder, in the order of their names.
    std::vector<DataReader> ReadAll(std::string_view relativeFolder) const;

    /// Gives the engine its layouts (layouts/), texts (texts/LOCALE/), definitions (data/definitions/) and clips
    /// (data/clips/), and checks the chest's prefab among the definitions.
    void FillEngine() const;

private:
    std::string directory_;
};

}  // namespace quartermile
