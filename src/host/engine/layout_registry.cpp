#include "host/engine/layout_registry.h"

#include <algorithm>

#include "host/engine/format.h"
#include "host/engine/widget_loader.h"

namespace quartermile {

LayoutCreator::LayoutCreator(std::string name, std::string path, Constructor construct, LayoutLifetime lifetime)
    : name_(std::move(name)), path_(std::move(path)), construct_(construct), lifetime_(lifetime) {}

LayoutPtr LayoutCreator::CreateLayout(WidgetPtr root) const {
    LayoutPtr layout = construct_(std::move(root));
    layout->layout_name = name_;
    return layout;
}

void LayoutRegistry::RegisterCreator(LayoutCreator creator) {
    const std::string& name = creator.GetLayoutName();
    if (FindCreator(name)) AssertionFailed(Format("the layout \"%s\" is registered twice", name));
    creators_.push_back(std::move(creator));
}

const LayoutCreator* LayoutRegistry::FindCreator(std::string_view name) const {
    const auto found = std::ranges::find(creators_, name, &LayoutCreator::GetLayoutName);
    return found == creators_.end() ? nullptr : &*found;
}

LayoutPtr LayoutRegistry::CreateLayout(std::string_view name) {
    const auto kept = std::ranges::find(staticLayouts_, name, &ScreenLayout::layout_name);
    if (kept != staticLayouts_.end()) return *kept;

    const LayoutCreator* found = FindCreator(name);
    if (!found) AssertionFailed(Format("no layout is registered as \"%s\"", name));
    // A copy: the controller's constructor may load a module that registers further layouts.
    const LayoutCreator creator = *found;
    WidgetPtr root = WidgetLoader::GetInstance().LoadTopWidget(creator.GetLayoutPath());
    if (!root) AssertionFailed(Format("the layout \"%s\" has no file \"%s\"", name, creator.GetLayoutPath()));

    LayoutPtr layout = creator.CreateLayout(std::move(root));
    if (creator.GetLayoutType() == LayoutLifetime::Static) staticLayouts_.push_back(layout);
    return layout;
}

}  // namespace quartermile
