#pragma once

#include <string>

#include "host/engine/layout_registry.h"

namespace quartermile::UI {

/// Binds a layout name to its resource and to the controller that is built around the resource's root widget.
/// `needs` are the widgets that the controller, and any code that it hands the tree to, look up in it.
template <class Controller = PlainLayout>
void RegisterLayout(std::string name, std::string path, WidgetNeeds needs = {},
                    LayoutLifetime lifetime = LayoutLifetime::Dynamic) {
    LayoutRegistry::GetInstance().RegisterCreator(
        LayoutCreator::Of<Controller>(std::move(name), std::move(path), std::move(needs), lifetime));
}

}  // namespace quartermile::UI
