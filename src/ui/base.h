#pragma once

#include <string>

#include "host/engine/layout_registry.h"
#include "host/services/build_constants.h"

namespace quartermile::UI {

/// Binds a layout name to its resource and to the controller that is built around the resource's root widget.
/// `needs` are the widgets that the controller, and any code that it hands the tree to, look up in it.
template <class Controller = PlainLayout>
void RegisterLayout(std::string name, std::string path, WidgetNeeds needs = {},
                    LayoutLifetime lifetime = LayoutLifetime::Dynamic) {
    LayoutRegistry::GetInstance().RegisterCreator(
        LayoutCreator::Of<Controller>(std::move(name), std::move(path), std::move(needs), lifetime));
}

/// Binds a layout name to the resource of the edition that runs, and remembers the other edition's, so that what
/// checks the content at the start knows both.
template <class Controller>
void RegisterEditionLayout(std::string name, std::string freemiumPath, std::string premiumPath, WidgetNeeds needs = {},
                           LayoutLifetime lifetime = LayoutLifetime::Dynamic) {
    const bool premium = Build().VERSION_IS_PREMIUM;
    LayoutRegistry::GetInstance().RegisterCreator(
        LayoutCreator::Of<Controller>(std::move(name), premium ? premiumPath : freemiumPath, std::move(needs), lifetime)
            .WithOtherEdition(premium ? freemiumPath : premiumPath));
}

}  // namespace quartermile::UI
