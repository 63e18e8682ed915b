#pragma once

#include <string>

#include "host/engine/layout_registry.h"

namespace quartermile {

/// Registers a screen or popup that belongs to the host and not to the logic.
template <class Controller = PlainLayout>
void RegisterNativeLayout(std::string name, std::string path) {
    LayoutRegistry::GetInstance().RegisterCreator(LayoutCreator::Of<Controller>(std::move(name), std::move(path)));
}

}  // namespace quartermile
