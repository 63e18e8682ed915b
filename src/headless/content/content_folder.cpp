/*
 * Loads the game's content from a directory and hands it to the engine's singletons. Reads go
 * through a cache of parsed documents that copies of a folder share, and folders are listed in
 * sorted order so that loading runs the same way each time. `FillEngine` ties it together: layouts
 * and texts go in before the check that compares them, and definitions and clips follow. A fault
 * found on the way is thrown as a `ContentError` that names the file or folder.
 */
#include "headless/content/content_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "headless/content/scene_json.h"
#include "host/engine/content_error.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/project_database.h"
#include "host/engine/widget_loader.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBaseLocale = "en";

/// The same for every way of writing a path, so that a file is found as it was read or given.
std::string KeyOf(std::string_view relativePath) { return fs::path(relativePath).lexically_normal().generic_string(); }

/// The names of a folder's entries, in order.
std::vector<fs::path> ListFolder(const std::string& folder) {
    std::vector<fs::path> names;
    // Stepping through the folder can throw as well as opening it, so the handler spans the whole
    // loop.
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
    } catch (const fs::filesystem_error& error) {
        throw ContentError(Format("%s: %s", folder, error.code().message()));
    }
    // A directory iterator gives no fixed order. Sorting settles which of two files with the same
    // key is blamed for the duplicate.
    std::ranges::sort(names);
    return names;
}

// The base locale has to be added before any other, as a key without a base text is refused.
void AddTexts(const ContentFolder& content, std::string_view locale) {
    Localizer& localizer = Localizer::GetInstance();
    for (const DataReader& file : content.ReadAll(Format("texts/%s", locale))) {
        for (const auto& [key, text] : file.Members()) {
            if (locale != kBaseLocale && !localizer.HasText(key)) text.Fail("has no English text");
            if (!localizer.AddText(locale, key, text.String())) text.Fail("is also defined in another file");
        }
    }
}

void AddAllTexts(const ContentFolder& content) {
    AddTexts(content, kBaseLocale);
    for (const fs::path& locale : ListFolder(content.PathOf("texts"))) {
        // Judged by name alone: "de" counts as a locale, "notes.txt" has an extension, and
        // ".cache" needs the second test because a leading dot does not start an extension.
        const bool isFolder = !locale.has_extension() && !locale.string().starts_with('.');
        // The base locale is already in; adding it again would make its keys fail as duplicates.
        if (isFolder && locale != kBaseLocale) AddTexts(content, locale.string());
    }
}

void CheckTextsOfLayouts() {
    for (const auto& [key, file] : WidgetLoader::GetInstance().GetTextKeys()) {
        if (!Localizer::GetInstance().HasText(key)) {
            throw ContentError(Format("%s: \"$%s\" has no English text", file, key));
        }
    }
}

Definition ReadDefinition(const DataReader& entity, std::string place);

// The places are built on the way down, as asking each value for its own would search the whole file each time.
Definition::Value ReadParameter(const DataReader& parameter, const std::string& place) {
    const Json& json = parameter.GetJson();
    if (json.is_boolean()) return parameter.Bool();
    if (json.is_string()) return parameter.String();
    if (json.is_number()) {
        constexpr double kLargest = 1e9;
        // The size is what counts, so -2e9 is refused just as 2e9 is. Whole numbers are turned
        // into doubles too.
        if (std::abs(json.get<double>()) > kLargest) parameter.Fail("the number is too large");
        return json.get<double>();
    }
    // Null ends here, and so does a bare object: a nested entity has to stand in an array, even
    // when it is the only one.
    if (!json.is_array()) parameter.Fail("expected a flag, a number, a text or an array of entities");
    std::vector<Definition> entities;
    for (const DataReader& item : parameter.Items()) {
        // The size before the push is the index of this item, so the first entity under "list"
        // gets a place ending in ".list[0]" and its parameter "name" one ending in
        // ".list[0].name".
        entities.push_back(ReadDefinition(item, Format("%s[%d]", place, std::ssize(entities))));
    }
    return entities;
}

// Calls `ReadParameter` for each member, which calls back here for arrays of entities. The nesting
// limit set at parsing bounds this recursion.
Definition ReadDefinition(const DataReader& entity, std::string place) {
    std::map<std::string, Definition::Value, std::less<>> parameters;
    for (const auto& [name, parameter] : entity.Members()) {
        parameters.emplace(name, ReadParameter(parameter, Format("%s.%s", place, name)));
    }
    return {std::move(place), std::move(parameters)};
}

void AddDefinitions(const ContentFolder& content) {
    for (const DataReader& file : content.ReadAll("data/definitions")) {
        for (const auto& [path, entity] : file.Members()) {
            // "/bikes/first" passes; "bikes/first" fails the first test, and a lone "/" the
            // second, since it would leave no name.
            if (!path.starts_with('/') || path.ends_with('/')) entity.Fail("expected a path such as \"/folder/name\"");
            Definition definition = ReadDefinition(entity, Format("%s: %s", file.GetPlace(), path));
            if (!ProjectDatabase::GetInstance().Add(path, std::move(definition))) {
                entity.Fail("another entity has this path or this name");
            }
        }
    }
}

}  // namespace

ContentFolder::ContentFolder(std::string directory) : directory_(std::move(directory)) {
    std::error_code error;
    // With the error code, a path that cannot be examined gives false instead of a
    // `filesystem_error`, so callers have one type to catch.
    if (!fs::is_directory(directory_, error)) throw ContentError(Format("%s: no such content folder", directory_));
}

std::string ContentFolder::PathOf(std::string_view relativePath) const {
    return (fs::path(directory_) / relativePath).string();
}

ContentFolder ContentFolder::WithFile(std::string_view relativePath, std::string_view bytes) const {
    // A file that is not there would be read by name, but not by `ReadAll`.
    const std::string path = PathOf(relativePath);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) throw ContentError(Format("%s: no such file", path));
    ContentFolder changed(*this);
    // A new map over the same parsed documents: copied readers share their document, so nothing is
    // parsed again, and this folder's cache does not see the replacement.
    changed.read_ = std::make_shared<Files>(*read_);
    changed.read_->insert_or_assign(KeyOf(relativePath), DataReader::Parse(bytes, path));
    return changed;
}

DataReader ContentFolder::Read(std::string_view relativePath) const {
    const std::string key = KeyOf(relativePath);
    // "data/./bikes.json" and "data/bikes.json" give the same key, so they share one entry.
    if (const auto read = read_->find(key); read != read_->end()) return read->second;
    const std::string path = PathOf(relativePath);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) throw ContentError(Format("%s: no such file", path));
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) throw ContentError(Format("%s: cannot be read", path));
    std::ostringstream text;
    text << stream.rdbuf();
    // Parsing comes first, so a file that fails to parse leaves no entry and is read afresh next
    // time. The method can be const because the map lies behind a pointer, which also makes the
    // result visible to the copies that share it.
    return read_->emplace(key, DataReader::Parse(text.view(), path)).first->second;
}

std::vector<DataReader> ContentFolder::ReadAll(std::string_view relativeFolder) const {
    std::vector<DataReader> files;
    for (const fs::path& name : ListFolder(PathOf(relativeFolder))) {
        // Goes through `Read` with the relative path, so that cached files and those replaced by
        // `WithFile` are used here too.
        if (name.extension() == ".json") files.push_back(Read((relativeFolder / name).string()));
    }
    return files;
}

void ContentFolder::FillEngine() const {
    WidgetLoader::GetInstance().ReadDirectory(PathOf("layouts"));
    AddAllTexts(*this);
    // Needs both steps above: the layouts supply the keys and the texts answer them.
    CheckTextsOfLayouts();
    AddDefinitions(*this);
    AddClips(*this);
    CheckPrefabDefinitions(*this);
}

}  // namespace quartermile
