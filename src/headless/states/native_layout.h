#pragma once

#include <string>

#include "host/engine/layout_registry.h"

namespace quartermile {

/// Registers a screen or popup that belongs to the host and not to the logic, with the widgets that it looks up.
template <class Controller = PlainLayout>
void RegisterNativeLayout(std::string name, std::string path, WidgetNeeds needs = {}) {
    LayoutRegistry::GetInstance().RegisterCreator(
        LayoutCreator::Of<Controller>(std::move(name), std::move(path), std::move(needs)));
}

}  // namespace quartermile
