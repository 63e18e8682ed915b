#include "host/engine/layout_registry.h"

#include <algorithm>

#include "host/engine/content_error.h"
#include "host/engine/format.h"
#include "host/engine/widget_loader.h"

namespace quartermile {

LayoutCreator::LayoutCreator(std::string name, std::string path, Constructor construct, LayoutLifetime lifetime,
                             WidgetNeeds needs)
    : name_(std::move(name)),
      path_(std::move(path)),
      construct_(construct),
      lifetime_(lifetime),
      needs_(std::move(needs)) {}

LayoutPtr LayoutCreator::CreateLayout(WidgetPtr root) const {
    // So that what the constructor lacks can name the layout before its name is stamped.
    LayoutRegistry* registry = Host::IsRunning() ? Host::Current().Find<LayoutRegistry>() : nullptr;
    if (registry) registry->building_.emplace_back(root.get(), name_);
    LayoutPtr layout = construct_(std::move(root));
    if (registry) registry->building_.pop_back();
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

void LayoutRegistry::RegisterResourceNeeds(std::string path, WidgetNeeds needs) {
    resourceNeeds_.push_back({std::move(path), std::move(needs)});
}

void LayoutRegistry::CheckNeeds(const WidgetLoader& loader) {
    checked_ = {};
    // Only one who watches the look-ups compares them with what the checks did.
    CheckedLookUps* checked = Host::IsRunning() && Host::Current().onWidgetLookUp ? &checked_ : nullptr;
    const auto check = [&](std::string_view path, const WidgetNeeds& needs, std::string_view layout, bool isResource) {
        const Widget* root = loader.FindPrototype(path);
        if (!root) throw ContentError(Format("layouts/%s.xml: the file of the layout \"%s\" is missing", path, layout));
        if (auto problem = quartermile::CheckNeeds(*root, needs, layout, checked, isResource))
            throw ContentError(*problem);
    };
    for (const LayoutCreator& creator : creators_) {
        check(creator.GetLayoutPath(), creator.GetNeeds(), creator.GetLayoutName(), false);
    }
    for (const ResourceNeeds& resource : resourceNeeds_) check(resource.path, resource.needs, resource.path, true);
}

std::string_view LayoutRegistry::GetNameBeingBuilt(const Widget& root) const {
    const auto found = std::ranges::find(building_, &root, &std::pair<const Widget*, std::string>::first);
    return found == building_.end() ? std::string_view() : found->second;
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
