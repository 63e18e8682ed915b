#pragma once

#include <string_view>

#include "host/engine/tasks.h"
#include "host/engine/widgets.h"
#include "ui/profile/profile_state.h"

namespace quartermile {

class ProfileLayout;

/// One tab of the profile screen: a page, and the button that shows it.
class ProfileCategory : public EventNode, public EventReceiver {
public:
    virtual void DidLoad();
    /// Removes the tab's listeners and completes its tasks.
    virtual void WillUnload();
    void SetActive(bool active);

protected:
    ProfileCategory(ProfileLayout& layout, ProfileCategoryId id, WidgetPtr pageRoot, std::string_view buttonId);

    /// Hides the download overlay; a tab that needs the content pack decides for itself.
    virtual void DidActive();
    virtual void DidDeactivated() {}

    bool IsCategoryActive() const { return isCategoryActive_; }
    void ShowDownloadContent(bool shown) const;
    void SetDownloadContenTitleText(std::string_view titleText) const;

    /// The root of the whole screen.
    const WidgetPtr root_;
    const WidgetPtr pageRoot_;
    const ButtonPtr categoryButton_;
    TaskGroup tasks_;

private:
    void OnCategoryButtonReleased();

    ProfileLayout& layout_;
    ProfileCategoryId id_;
    bool isCategoryActive_ = false;
};

}  // namespace quartermile
