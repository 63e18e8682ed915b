#pragma once

#include <string>

#include "host/engine/layout_registry.h"
#include "host/services/build_constants.h"

namespace quartermile::UI {

/// Binds a layout name to its resource and to the controller that is built around the resource's root widget.
template <class Controller = PlainLayout>
void RegisterLayout(std::string name, std::string path, LayoutLifetime lifetime = LayoutLifetime::Dynamic) {
    LayoutRegistry::GetInstance().RegisterCreator(
        LayoutCreator::Of<Controller>(std::move(name), std::move(path), lifetime));
}

/// Binds a layout name to the resource of the edition that runs, and remembers the other edition's, so that what
/// checks the content at the start knows both.
template <class Controller>
void RegisterEditionLayout(std::string name, std::string freemiumPath, std::string premiumPath,
                           LayoutLifetime lifetime = LayoutLifetime::Dynamic) {
    const bool premium = Build().VERSION_IS_PREMIUM;
    LayoutRegistry::GetInstance().RegisterCreator(
        LayoutCreator::Of<Controller>(std::move(name), premium ? premiumPath : freemiumPath, lifetime)
            .WithOtherEdition(premium ? freemiumPath : premiumPath));
}

}  // namespace quartermile::UI
