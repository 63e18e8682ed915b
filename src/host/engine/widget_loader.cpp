/*
 * Parses layout XML into prototype trees and hands out clones of them. A read gathers its sources
 * first and then builds each one, turning to an included source when an include first asks for it,
 * so the order of the files does not matter. Prototypes and text keys go into storage that
 * outlives the read, while the sources and their line tables are dropped after it. A problem in a
 * layout ends the read with a `ContentError` that names the file and the line.
 */
#include "host/engine/widget_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "host/engine/content_error.h"
#include "host/engine/format.h"
#include "host/engine/widget_schema.h"

namespace quartermile {
namespace {

// Trees are walked by recursion, and includes multiply.
constexpr int kMostLevels = 64;
// Holds for one source, counting the copies that its includes bring in.
constexpr int kMostWidgets = 20000;

struct Source {
    std::string file;
    std::string xml;
    // Set while the source's tree is under construction; an include that finds it set has closed a
    // circle.
    bool isBeingBuilt = false;
    int widgetCount = 0;
    /// Where each line after the first starts, once a widget has asked.
    std::vector<std::ptrdiff_t> lineStarts;
};

using Sources = std::map<std::string, Source, std::less<>>;
using Prototypes = std::map<std::string, WidgetPtr, std::less<>>;

// Takes off one slash at most, so that "/lobby/default" and "lobby/default" find the same entry.
std::string_view WithoutLeadingSlash(std::string_view path) { return path.substr(path.starts_with('/') ? 1 : 0); }

[[noreturn]] void Reject(const Source& source, std::ptrdiff_t offset, std::string_view problem) {
    const auto end = source.xml.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source.xml));
    throw ContentError(Format("%s:%d: %s", source.file, 1 + std::count(source.xml.begin(), end, '\n'), problem));
}

int LineOf(Source& source, std::ptrdiff_t offset) {
    if (source.lineStarts.empty()) {
        source.lineStarts.push_back(0);
        for (std::ptrdiff_t at = 0; at < std::ssize(source.xml); ++at) {
            if (source.xml[static_cast<std::size_t>(at)] == '\n') source.lineStarts.push_back(at + 1);
        }
    }
    return static_cast<int>(std::ranges::upper_bound(source.lineStarts, offset) - source.lineStarts.begin());
}

[[noreturn]] void Reject(const Source& source, pugi::xml_node element, std::string_view problem) {
    Reject(source, element.offset_debug(), Format("<%s>: %s", element.name(), problem));
}

/// Turns sources into prototypes, each after those that it includes.
class PrototypeBuilder {
public:
    // Takes over the sources but only refers to the prototypes and keys, which must outlive the
    // builder.
    PrototypeBuilder(Sources sources, Prototypes& prototypes, std::vector<WidgetLoader::TextKeyUse>& textKeys)
        : sources_(std::move(sources)), prototypes_(prototypes), textKeys_(textKeys) {}

    void BuildAll() {
        // Runs before anything is built, so a repeated path is refused while the prototypes are
        // still as they were.
        for (const auto& [path, source] : sources_) {
            if (prototypes_.contains(path)) Reject(source, 0, Format("\"%s\" has been read before", path));
        }
        // An earlier source may have included this one and so built it already.
        for (auto& [path, source] : sources_) {
            if (!prototypes_.contains(path)) BuildResource(path, source, 1);
        }
    }

private:
    void BuildResource(const std::string& path, Source& source, int level) {
        pugi::xml_document document;
        // `parse_fragment` lets stray top-level text and a source without any element through the
        // parser, so that the root check can refuse them in the content's words. Comments, the XML
        // declaration and blank space make no nodes here and do not count as a second root.
        const pugi::xml_parse_result result = document.load_buffer(
            source.xml.data(), source.xml.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
        if (!result) Reject(source, result.offset, result.description());
        const pugi::xml_node root = document.first_child();
        if (!root || root.next_sibling()) {
            Reject(source, root.next_sibling().offset_debug(), "a layout has exactly one root element");
        }

        // The flag must span the whole recursion: if a includes b and b includes a, the inner
        // include finds a still marked. The prototype is stored only when complete, so no include
        // can copy half a tree.
        source.isBeingBuilt = true;
        prototypes_.emplace(path, BuildElement(source, root, level));
        source.isBeingBuilt = false;
    }

    // Works depth first: makes the widget, checks the limits, sets the attributes and then adds
    // the children. An Include element goes the same way, so its other attributes and its children
    // change this one copy and not the prototype.
    WidgetPtr BuildElement(Source& source, pugi::xml_node element, int level) {
        if (element.type() != pugi::node_element) {
            Reject(source, element.offset_debug(), "text belongs in a \"text\" attribute");
        }
        const bool isInclude = std::string_view(element.name()) == "Include";
        WidgetPtr widget = isInclude ? Include(source, element, level) : CreateWidget(element.name());
        if (!widget) Reject(source, element, "unknown element");
        // An included tree keeps saying where it comes from.
        if (!isInclude) {
            widget->SetOrigin(std::make_shared<const WidgetOrigin>(
                WidgetOrigin{.file = source.file, .line = LineOf(source, element.offset_debug())}));
        }
        // Comes before the children are added, so that each child is counted by its own call and
        // not again with its parent. An included copy already has its descendants, and they are
        // counted here.
        CheckLimits(source, element, *widget, level);

        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            const std::string_view value = attribute.value();
            // pugixml keeps repeated attributes, and a look-up by name returns the first, so a
            // second one of that name differs from what is found.
            if (element.attribute(attribute.name()) != attribute) {
                Reject(source, element, Format("\"%s\" is given twice", name));
            }
            if (isInclude && name == "path") continue;
            if (const auto problem = ApplyAttribute(*widget, name, value)) Reject(source, element, *problem);
            if (name == "text" && value.starts_with('$'))
                textKeys_.push_back({std::string(value.substr(1)), source.file});
        }
        for (const pugi::xml_node child : element.children()) widget->AddChild(BuildElement(source, child, level + 1));
        return widget;
    }

    // Looks among the finished prototypes first, which include those of earlier reads, and
    // otherwise builds the source on the spot.
    WidgetPtr Include(const Source& source, pugi::xml_node element, int level) {
        const std::string path(WithoutLeadingSlash(element.attribute("path").value()));
        if (!prototypes_.contains(path)) {
            const auto included = sources_.find(path);
            if (included == sources_.end()) Reject(source, element, Format("there is no layout \"%s\"", path));
            if (included->second.isBeingBuilt) Reject(source, element, Format("\"%s\" includes itself", path));
            // In a chain of files whose roots are includes, no widget exists until the last one is
            // reached, so `CheckLimits` would come too late to stop the recursion.
            if (level > kMostLevels) Reject(source, element, "nested too deeply");
            BuildResource(path, included->second, level + 1);
        }
        return prototypes_.at(path)->Clone();
    }

    // Walks the whole subtree. An include at level 60 of a tree six levels deep reaches level 65
    // and is refused, and so are three includes of a 7000-widget layout in one source, at 21000
    // widgets.
    static void CheckLimits(Source& source, pugi::xml_node element, const Widget& widget, int level) {
        if (level > kMostLevels) Reject(source, element, "nested too deeply");
        if (++source.widgetCount > kMostWidgets) Reject(source, element, "too many widgets");
        for (const WidgetPtr& child : widget.GetChildren()) CheckLimits(source, element, *child, level + 1);
    }

    Sources sources_;
    Prototypes& prototypes_;
    std::vector<WidgetLoader::TextKeyUse>& textKeys_;
};

std::string ReadFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(Format("%s: cannot be read", file.string()));
    std::ostringstream text;
    // An empty file sets the failbit of `text`, but the string just stays empty, and the builder
    // then refuses it for having no root element.
    text << stream.rdbuf();
    return std::move(text).str();
}

Sources ReadSources(const std::filesystem::path& directory) {
    Sources sources;
    try {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
            const std::filesystem::path& file = entry.path();
            if (file.extension() != ".xml") continue;
            // For the file "lobby/default.xml" below the directory the key is "lobby/default",
            // with forward slashes on every platform.
            sources.emplace(file.lexically_relative(directory).replace_extension().generic_string(),
                            Source{file.string(), ReadFile(file)});
        }
    } catch (const std::filesystem::filesystem_error& error) {
        throw ContentError(Format("%s: %s", directory.string(), error.code().message()));
    }
    return sources;
}

}  // namespace

struct WidgetLoader::Resources {
    Prototypes prototypes;
    std::vector<TextKeyUse> textKeys;
};

WidgetLoader::WidgetLoader() : resources_(std::make_unique<Resources>()) {}

// Defined here because `unique_ptr` needs the complete `Resources` to delete it.
WidgetLoader::~WidgetLoader() = default;

void WidgetLoader::ReadDirectory(const std::string& directory) {
    PrototypeBuilder(ReadSources(directory), resources_->prototypes, resources_->textKeys).BuildAll();
}

void WidgetLoader::ReadText(std::string_view path, std::string_view xml) {
    const std::string resource(WithoutLeadingSlash(path));
    // The made-up file name is what messages and widget origins will show for this text.
    Sources sources{{resource, Source{resource + ".xml", std::string(xml)}}};
    PrototypeBuilder(std::move(sources), resources_->prototypes, resources_->textKeys).BuildAll();
}

bool WidgetLoader::Has(std::string_view path) const {
    return resources_->prototypes.contains(WithoutLeadingSlash(path));
}

const Widget* WidgetLoader::FindPrototype(std::string_view path) const {
    const auto found = resources_->prototypes.find(WithoutLeadingSlash(path));
    return found == resources_->prototypes.end() ? nullptr : found->second.get();
}

WidgetPtr WidgetLoader::LoadTopWidget(std::string_view path) const {
    const auto found = resources_->prototypes.find(WithoutLeadingSlash(path));
    return found == resources_->prototypes.end() ? nullptr : found->second->Clone();
}

const std::vector<WidgetLoader::TextKeyUse>& WidgetLoader::GetTextKeys() const { return resources_->textKeys; }

}  // namespace quartermile
