#pragma once

#include <string>

#include "host/engine/layout_registry.h"

namespace quartermile::UI {

/// Binds a layout name to its resource and to the controller that is built around the resource's root widget.
template <class Controller = PlainLayout>
void RegisterLayout(std::string name, std::string path, LayoutLifetime lifetime = LayoutLifetime::Dynamic) {
    LayoutRegistry::GetInstance().RegisterCreator(
        LayoutCreator::Of<Controller>(std::move(name), std::move(path), lifetime));
}

}  // namespace quartermile::UI
