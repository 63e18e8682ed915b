#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/host.h"
#include "host/engine/screen_layout.h"

namespace quartermile {

/// A static layout is built once and kept for the run; a dynamic one is built afresh from its file every time.
enum class LayoutLifetime { Dynamic, Static };

/// Knows how to build the controller of one layout.
class LayoutCreator final {
public:
    using Constructor = LayoutPtr (*)(WidgetPtr root);

    template <class Controller>
    static LayoutCreator Of(std::string name, std::string path, LayoutLifetime lifetime = LayoutLifetime::Dynamic) {
        const Constructor construct = [](WidgetPtr root) { return LayoutPtr(new Controller(std::move(root))); };
        return {std::move(name), std::move(path), construct, lifetime};
    }

    /// Builds the controller around `root` and stamps its `layout_name`.
    LayoutPtr CreateLayout(WidgetPtr root) const;
    const std::string& GetLayoutName() const { return name_; }
    const std::string& GetLayoutPath() const { return path_; }
    /// The resource that the other edition shows under this name; empty when both show `GetLayoutPath()`.
    const std::string& GetOtherEditionPath() const { return otherEditionPath_; }
    LayoutCreator WithOtherEdition(std::string path) && {
        otherEditionPath_ = std::move(path);
        return std::move(*this);
    }
    LayoutLifetime GetLayoutType() const { return lifetime_; }

private:
    LayoutCreator(std::string name, std::string path, Constructor construct, LayoutLifetime lifetime);

    std::string name_;
    std::string path_;
    std::string otherEditionPath_;
    Constructor construct_;
    LayoutLifetime lifetime_;
};

class LayoutRegistry final : public Service<LayoutRegistry> {
public:
    /// A name is registered once.
    void RegisterCreator(LayoutCreator creator);
    const LayoutCreator* FindCreator(std::string_view name) const;
    /// In the order of registration.
    const std::vector<LayoutCreator>& GetCreators() const { return creators_; }

    /// A controller around its loaded resource, on which `DidLoad` has not run and which is not shown.
    LayoutPtr CreateLayout(std::string_view name);
    /// Lets go of the static layouts, at shutdown.
    void ReleaseStaticLayouts() { staticLayouts_.clear(); }

private:
    std::vector<LayoutCreator> creators_;
    std::vector<LayoutPtr> staticLayouts_;
};

}  // namespace quartermile
