#pragma once

#include <map>
#include <memory>

#include "host/engine/screen_layout.h"
#include "ui/profile/profile_category.h"

namespace quartermile {

/// The player's long-term record, in four tabs. It opens on `ProfileState::selectedCategory`.
class ProfileLayout final : public HostingLayout {
public:
    explicit ProfileLayout(WidgetPtr root);

    void DidLoad() override;
    /// Shows that tab, also when it is shown already, and remembers it for the next visit.
    void PickCategory(ProfileCategoryId categoryId);

    /// The overlay that offers the content pack.
    Widget& GetDownloadContentPage() const { return *downloadContentPage_; }

private:
    void WillUnload() override;
    void ClearActiveCategory();

    WidgetPtr downloadContentPage_;
    std::map<ProfileCategoryId, std::unique_ptr<ProfileCategory>> categories_;
    ProfileCategory* activeCategory_ = nullptr;
};

void LoadProfileLayout();

}  // namespace quartermile
