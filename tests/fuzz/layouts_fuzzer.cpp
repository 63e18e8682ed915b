// A layout file is read after the shipped layouts that it includes, and its tree is built: refused with a
// ContentError, or built.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "console/options.h"
#include "fuzz_support.h"
#include "host/engine/content_error.h"
#include "host/engine/widget_loader.h"

using namespace quartermile;

namespace {

namespace fs = std::filesystem;

/// The resources named by the "path" attributes of a layout.
std::set<std::string> NamedPaths(std::string_view xml) {
    constexpr std::string_view kAttribute = "path=\"";
    std::set<std::string> paths;
    for (std::size_t start = xml.find(kAttribute); start != std::string_view::npos;
         start = xml.find(kAttribute, start + 1)) {
        const std::size_t begin = start + kAttribute.size();
        std::string_view path = xml.substr(begin, xml.find('"', begin) - begin);
        if (path.starts_with('/')) path.remove_prefix(1);
        paths.emplace(path);
    }
    return paths;
}

/// Every shipped layout, by resource path.
std::map<std::string, std::string, std::less<>> ReadShippedLayouts() {
    const fs::path folder = fs::path(DefaultContentDirectory()) / "layouts";
    std::map<std::string, std::string, std::less<>> layouts;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        layouts.emplace(entry.path().lexically_relative(folder).replace_extension().generic_string(), text.str());
    }
    return layouts;
}

/// Reads the shipped layouts that `xml` includes, each after those that it includes in turn.
void ReadIncluded(WidgetLoader& loader, std::string_view xml) {
    static const auto shipped = ReadShippedLayouts();
    for (const std::string& path : NamedPaths(xml)) {
        const auto layout = shipped.find(path);
        if (layout == shipped.end() || loader.Has(path)) continue;
        ReadIncluded(loader, layout->second);
        loader.ReadText(path, layout->second);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Host& host = RunningEngine();
    const std::string_view xml = BytesOf(data, size);
    WidgetLoader loader;
    ReadIncluded(loader, xml);
    try {
        loader.ReadText("fuzzed", xml);
    } catch (const ContentError&) {
        return 0;
    }
    loader.LoadTopWidget("fuzzed");
    host.EndFrame();
    return 0;
}
