#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/settings/credits_list.h"
#include "ui/settings/page.h"

namespace quartermile {

/// A page of buttons that each do one thing.
class ButtonPage : public Page {
public:
    struct Action {
        std::string_view buttonId;
        /// Written before the action runs; empty for none.
        std::string_view logLine;
        /// Null for a button that only logs.
        void (*run)();
    };

    void Load() override;

protected:
    /// The actions must outlive the page.
    ButtonPage(WidgetPtr layout, std::span<const Action> actions);

private:
    std::vector<std::pair<WidgetPtr, const Action*>> buttons_;
};

/// The legal pages, the maker's page, the credits and the versions.
class AboutPage final : public ButtonPage {
public:
    explicit AboutPage(WidgetPtr layout);
    void Load() override;

private:
    void SetVersions();
};

/// News, forum, rating and more games; freemium edition only.
class ZDConnectPage final : public ButtonPage {
public:
    explicit ZDConnectPage(WidgetPtr layout);
};

/// The help of the freemium edition.
class HelpPage final : public ButtonPage {
public:
    explicit HelpPage(WidgetPtr layout);
};

class PremiumHelpPage final : public Page {
public:
    using Page::Page;
    void Load() override;
};

/// Replays the race lessons. The third is offered once the player has been taught it.
class TutorialsPage final : public ButtonPage {
public:
    explicit TutorialsPage(WidgetPtr layout);
};

/// The credits as a page. The settings screen does not offer it: it shows the credits popup.
class CreditsPage final : public Page {
public:
    explicit CreditsPage(WidgetPtr layout) : Page(std::move(layout)), list_(*layout_) {}
    void Load() override;
    void Unload() override;

private:
    CreditsList list_;
};

}  // namespace quartermile
