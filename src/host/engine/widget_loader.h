#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/host.h"
#include "host/engine/widgets/widget.h"

namespace quartermile {

/// Builds widget trees from the layout files; docs/content.md describes them.
/// The resource path of "lobby/default.xml" is "lobby/default", with or without a leading slash.
class WidgetLoader final : public Service<WidgetLoader> {
public:
    WidgetLoader();
    ~WidgetLoader() override;

    /// Reads and checks every layout file below `directory`. Throws `ContentError`.
    void ReadDirectory(const std::string& directory);
    /// Reads one resource from memory; it may include those read before. Throws `ContentError`.
    void ReadText(std::string_view path, std::string_view xml);

    bool Has(std::string_view path) const;
    /// The tree that `LoadTopWidget` copies; null for an unknown path.
    const Widget* FindPrototype(std::string_view path) const;
    /// A fresh tree on every call; null for an unknown path.
    WidgetPtr LoadTopWidget(std::string_view path) const;

    /// Every "$" key that the files use, with the file that uses it.
    struct TextKeyUse {
        std::string key;
        std::string file;
    };
    const std::vector<TextKeyUse>& GetTextKeys() const;

private:
    struct Resources;
    std::unique_ptr<Resources> resources_;
};

}  // namespace quartermile
