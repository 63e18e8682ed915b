#pragma once

#include <map>
#include <memory>

#include "host/engine/widgets/controls.h"
#include "ui/settings/page.h"
#include "ui/settings/settings.h"

namespace quartermile {

/// Shows one page at a time, and keeps the menu entry of that page selected.
class SettingsNavigation final : private EventReceiver {
public:
    /// The entry is a `ButtonBox` or a `PushButton`. An id is registered once.
    void AddRedirection(Settings::Pages id, std::shared_ptr<Control> button, std::unique_ptr<Page> page);
    /// Answers false when that page is already shown.
    bool Redirect(Settings::Pages id);
    /// Unloads the page shown and lets go of all pages.
    void Destroy();

private:
    struct Redirection {
        std::shared_ptr<Control> button;
        std::unique_ptr<Page> page;
    };

    std::map<Settings::Pages, Redirection> redirections_;
    const Redirection* lastRedirection_ = nullptr;
};

}  // namespace quartermile
