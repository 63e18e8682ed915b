/*
 * Holds what the profile tabs share: switching the button and page together, and access to the
 * layout's download overlay. A released button does not activate its own tab; it asks the layout,
 * which deactivates the current tab first and then calls SetActive here.
 */
#include "ui/profile/profile_category.h"

#include "host/services/game.h"
#include "ui/profile/profile_layout.h"

namespace quartermile {

ProfileCategory::ProfileCategory(ProfileLayout& layout, ProfileCategoryId id, WidgetPtr pageRoot,
                                 std::string_view buttonId)
    : EventNode(layout),
      root_(layout.GetRoot()),
      pageRoot_(std::move(pageRoot)),
      categoryButton_(root_->Require<ButtonBox>(buttonId)),
      layout_(layout),
      id_(id) {}

void ProfileCategory::DidLoad() {
    // An override of DidLoad must call this one, or the tab's button does not respond.
    listeners_.Add<ButtonBoxReleasedEvent, &ProfileCategory::OnCategoryButtonReleased>(*categoryButton_, this);
}

void ProfileCategory::WillUnload() {
    listeners_.Clear();
    tasks_.CompleteAll();
}

void ProfileCategory::SetActive(bool active) {
    // Set before the hooks run, so that IsCategoryActive already gives the new state inside them.
    isCategoryActive_ = active;
    categoryButton_->SetSelected(active);
    pageRoot_->SetVisible(active);
    if (active) {
        DidActive();
    } else {
        DidDeactivated();
        Game::GetInstance().CancelAllCursorsOnNextUpdate();
    }
}

void ProfileCategory::DidActive() { ShowDownloadContent(false); }

void ProfileCategory::ShowDownloadContent(bool shown) const { layout_.GetDownloadContentPage().SetVisible(shown); }

void ProfileCategory::SetDownloadContenTitleText(std::string_view titleText) const {
    layout_.GetDownloadContentPage().Require("header")->Require<TextLabel>("Label")->SetText(titleText);
}

void ProfileCategory::OnCategoryButtonReleased() { layout_.PickCategory(id_); }

}  // namespace quartermile
