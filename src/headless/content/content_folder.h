#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "headless/content/data_reader.h"

namespace quartermile {

/// The game's files. Each stand-in reads and checks its own when it is installed. Throws `ContentError`.
/// A file is parsed once, however many stand-ins read it. A copy shares what has been read; one made by `WithFile`
/// keeps its own from then on.
class ContentFolder {
public:
    explicit ContentFolder(std::string directory);

    /// The same folder, in which `bytes`, parsed at once, stand in the place of the file at `relativePath`, which must
    /// be there: a tool can try a changed file without writing it, and without parsing the others again.
    ContentFolder WithFile(std::string_view relativePath, std::string_view bytes) const;

    std::string PathOf(std::string_view relativePath) const;
    DataReader Read(std::string_view relativePath) const;
    /// Every JSON file directly in a folder, in the order of their names.
    std::vector<DataReader> ReadAll(std::string_view relativeFolder) const;

    /// Gives the engine its layouts (layouts/), texts (texts/LOCALE/), definitions (data/definitions/) and clips
    /// (data/clips/), and checks the chest's prefab among the definitions.
    void FillEngine() const;

private:
    using Files = std::map<std::string, DataReader, std::less<>>;

    std::string directory_;
    /// By relative path, in one way of writing it however it was asked for.
    std::shared_ptr<Files> read_ = std::make_shared<Files>();
};

}  // namespace quartermile
