/*
 * Switches between pages: a press on a registered button calls `Redirect`, which unloads and hides
 * the old page, loads and shows the new one, and then updates the buttons. `lastRedirection_`
 * points into the map, whose nodes stay put when others are added.
 */
#include "ui/settings/settings_navigation.h"

#include "host/engine/assertion.h"
#include "host/engine/lookup.h"

namespace quartermile {
namespace {

void SetSelected(Control& button, bool selected) {
    button.SetReadonly(selected);
    if (auto* box = dynamic_cast<ButtonBox*>(&button)) box->SetSwitchState(ToToggleState(selected));
}

}  // namespace

void SettingsNavigation::AddRedirection(Settings::Pages id, std::shared_ptr<Control> button,
                                        std::unique_ptr<Page> page) {
    Assert(button && page, "a redirection needs a button and a page");
    Assert(!redirections_.contains(id), "this page is already registered");
    // The entry is known only as a `Control`, so both kinds of release event are listened for.
    // This must precede the move of `button` below.
    listeners_.Add<PushButtonReleasedEvent>(*button, [this, id] { Redirect(id); });
    listeners_.Add<ButtonBoxReleasedEvent>(*button, [this, id] { Redirect(id); });
    redirections_.emplace(id, Redirection{std::move(button), std::move(page)});
}

bool SettingsNavigation::Redirect(Settings::Pages id) {
    const Redirection& next = ValueAt(redirections_, id, "no page is registered under this id");
    if (&next == lastRedirection_) {
        SetSelected(*next.button, true);
        return false;
    }

    if (lastRedirection_) {
        lastRedirection_->page->Unload();
        lastRedirection_->page->GetLayout()->SetVisible(false);
    }
    next.page->Load();
    next.page->GetLayout()->SetVisible(true);
    for (const auto& [eachId, each] : redirections_) SetSelected(*each.button, eachId == id);
    lastRedirection_ = &next;
    return true;
}

// The pointer is reset because clearing the map destroys the entry it refers to.
void SettingsNavigation::Destroy() {
    if (lastRedirection_) lastRedirection_->page->Unload();
    lastRedirection_ = nullptr;
    listeners_.Clear();
    redirections_.clear();
}

}  // namespace quartermile
