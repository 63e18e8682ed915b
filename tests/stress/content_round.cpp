/*
 * Makes broken variants of the shipped content, each with one thing taken out: an element with an
 * id from a layout, or a key from a data file. `ReadFiles` collects the files, and the functions
 * for layouts and data append to one list, layouts first. A variant holds the file's path, a
 * description and the whole changed text, so it needs none of the others. The files on disk are
 * only read.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "console/options.h"
#include "host/engine/format.h"
#include "stress/rounds.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;
using OrderedJson = nlohmann::ordered_json;

struct ContentFile {
    /// From the content folder, with "/".
    std::string path;
    std::string text;
};

/// The files below `folder` of the shipped content that end in `extension`, in a fixed order.
std::vector<ContentFile> ReadFiles(std::string_view folder, std::string_view extension) {
    const fs::path content = DefaultContentDirectory();
    std::vector<ContentFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
        if (entry.path().extension() != extension) continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        files.push_back({entry.path().lexically_relative(content).generic_string(), text.str()});
    }
    // A directory is walked in no specified order; sorting makes the list the same from run to
    // run.
    std::ranges::sort(files, {}, &ContentFile::path);
    return files;
}

/// Where the element that begins at `start` ends, after its closing tag. Layout files are plain: tags, comments, no
/// markup inside attribute values.
std::size_t EndOfElement(const std::string& xml, std::size_t start) {
    // Counts the open elements. For an element that holds a self-closing one and then a pair of
    // tags, the depth goes 1, 1, 2, 1, 0, and the last closing tag is the end.
    int depth = 0;
    for (std::size_t at = start; at < xml.size(); ++at) {
        if (xml.compare(at, 4, "<!--") == 0) {
            // Jumps to the end of the comment, so that tags inside it do not count.
            at = xml.find("-->", at);
            continue;
        }
        if (xml[at] != '<') continue;
        const std::size_t close = xml.find('>', at);
        if (xml[at + 1] == '/') {
            --depth;
        } else if (xml[close - 1] != '/') {
            ++depth;
        }
        at = close;
        // A first tag that closes itself leaves the depth at 0, so such an element ends here at
        // once.
        if (depth == 0) return close + 1;
    }
    return xml.size();
}

void AddLayoutVariants(std::vector<GraphVariant>& variants) {
    for (const ContentFile& file : ReadFiles("layouts", ".xml")) {
        // Moves on from the start of the tag and not from the end of the element, so nested
        // elements get variants of their own.
        for (std::size_t at = file.text.find('<'); at != std::string::npos; at = file.text.find('<', at + 1)) {
            if (file.text[at + 1] == '/' || file.text[at + 1] == '!') continue;
            const std::string tag = file.text.substr(at, file.text.find('>', at) - at);
            // The space in front keeps out attributes whose names merely end in "id", such as
            // "grid". The pattern is five characters long, hence the 5 below.
            const std::size_t id = tag.find(" id=\"");
            if (id == std::string::npos) continue;
            const std::string name = tag.substr(id + 5, tag.find('"', id + 5) - id - 5);
            std::string text = file.text;
            text.erase(at, EndOfElement(file.text, at) - at);
            variants.push_back({file.path, Format("the element \"%s\" removed", name), std::move(text)});
        }
    }
}

/// Each key of `json`, as a pointer to the object that holds it and its name.
void ListKeys(const OrderedJson& json, const OrderedJson::json_pointer& at,
              std::vector<std::pair<OrderedJson::json_pointer, std::string>>& keys) {
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            // For an object "a" that holds "b", this lists "a" at the empty pointer and then "b"
            // at "/a". Array elements are not listed themselves, only the keys inside them.
            keys.emplace_back(at, key);
            ListKeys(value, at / key, keys);
        }
    } else if (json.is_array()) {
        for (std::size_t index = 0; index < json.size(); ++index) ListKeys(json[index], at / index, keys);
    }
}

void AddDataVariants(std::vector<GraphVariant>& variants) {
    for (const ContentFile& file : ReadFiles("data", ".json")) {
        // The ordered type keeps the keys as the file has them, so that removing one does not
        // reorder the rest.
        const OrderedJson json = OrderedJson::parse(file.text);
        std::vector<std::pair<OrderedJson::json_pointer, std::string>> keys;
        ListKeys(json, OrderedJson::json_pointer(), keys);
        for (const auto& [object, key] : keys) {
            OrderedJson changed = json;
            // For a key at the top the pointer is empty and stands for the whole document.
            changed[object].erase(key);
            variants.push_back(
                {file.path, Format("%s: \"%s\" removed", object.to_string(), key), changed.dump(2) + "\n"});
        }
    }
}

}  // namespace

std::vector<GraphVariant> LayoutAndDataVariants() {
    std::vector<GraphVariant> variants;
    AddLayoutVariants(variants);
    AddDataVariants(variants);
    return variants;
}

}  // namespace quartermile
