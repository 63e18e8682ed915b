#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/host.h"
#include "host/engine/screen_layout.h"
#include "host/engine/widget_needs.h"

namespace quartermile {

/// A static layout is built once and kept for the run; a dynamic one is built afresh from its file every time.
enum class LayoutLifetime { Dynamic, Static };

/// Knows how to build the controller of one layout, and which widgets the code looks up in it.
class LayoutCreator final {
public:
    using Constructor = LayoutPtr (*)(WidgetPtr root);

    template <class Controller>
    static LayoutCreator Of(std::string name, std::string path, WidgetNeeds needs = {},
                            LayoutLifetime lifetime = LayoutLifetime::Dynamic) {
        const Constructor construct = [](WidgetPtr root) { return LayoutPtr(new Controller(std::move(root))); };
        return {std::move(name), std::move(path), construct, lifetime, std::move(needs)};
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
    const WidgetNeeds& GetNeeds() const { return needs_; }

private:
    LayoutCreator(std::string name, std::string path, Constructor construct, LayoutLifetime lifetime,
                  WidgetNeeds needs);

    std::string name_;
    std::string path_;
    std::string otherEditionPath_;
    Constructor construct_;
    LayoutLifetime lifetime_;
    WidgetNeeds needs_;
};

class WidgetLoader;

class LayoutRegistry final : public Service<LayoutRegistry> {
public:
    /// A name is registered once.
    void RegisterCreator(LayoutCreator creator);
    const LayoutCreator* FindCreator(std::string_view name) const;
    /// In the order of registration.
    const std::vector<LayoutCreator>& GetCreators() const { return creators_; }

    /// The needs of code that loads the resource at `path` by itself, with no layout registered for it.
    void RegisterResourceNeeds(std::string path, WidgetNeeds needs);

    /// Checks the needs of every layout and resource against the files that `loader` has read: the file of a
    /// layout, and the resource that needs are registered for, must be there too. Throws `ContentError`.
    void CheckNeeds(const WidgetLoader& loader);
    /// What the last `CheckNeeds` did, kept only while the host tells of look-ups.
    const CheckedLookUps& GetCheckedLookUps() const { return checked_; }

    /// A controller around its loaded resource, on which `DidLoad` has not run and which is not shown.
    LayoutPtr CreateLayout(std::string_view name);
    /// The name of the layout whose controller is being built around `root`; empty when there is none.
    std::string_view GetNameBeingBuilt(const Widget& root) const;
    /// Lets go of the static layouts, at shutdown.
    void ReleaseStaticLayouts() { staticLayouts_.clear(); }

private:
    friend class LayoutCreator;

    struct ResourceNeeds {
        std::string path;
        WidgetNeeds needs;
    };

    std::vector<LayoutCreator> creators_;
    std::vector<ResourceNeeds> resourceNeeds_;
    std::vector<LayoutPtr> staticLayouts_;
    CheckedLookUps checked_;
    /// Constructors may build further layouts.
    std::vector<std::pair<const Widget*, std::string>> building_;
};

}  // namespace quartermile
