#pragma once

#include "ui/settings/language_buttons.h"
#include "ui/settings/page.h"

namespace quartermile {

/// A press changes the language at once.
class LanguagePage final : public Page {
public:
    explicit LanguagePage(WidgetPtr layout) : Page(std::move(layout)), buttons_(*layout_) {}

    void Load() override;

private:
    LanguageButtons buttons_;
};

}  // namespace quartermile
