#include "ui/profile/profile_layout.h"

#include <utility>

#include "host/engine/localizer.h"
#include "host/engine/lookup.h"
#include "host/services/game_logic.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/profile/achievements_category.h"
#include "ui/profile/inventory_category.h"
#include "ui/profile/leaderboard_category.h"
#include "ui/profile/stats_category.h"

namespace quartermile {
namespace {

void OnDownload(const ButtonBoxReleasedEvent&) { GameLogic::EmitTrigger("to_GS_PopUp_DLC"); }

}  // namespace

ProfileLayout::ProfileLayout(WidgetPtr root)
    : HostingLayout(std::move(root)), downloadContentPage_(root_->Require("achievements_download_content")) {}

void ProfileLayout::DidLoad() {
    TopBar& topBar = TopBar::GetInstance();
    topBar.UpdateLocation(Localize("STR_TOP_BAR_PROFILE"));
    topBar.profileButton->SetSelected(true);

    using enum ProfileCategoryId;
    categories_[Stats] = MakeStatsCategory(*this, root_->Require("profile_page"));
    categories_[Leaderboard] = MakeLeaderboardCategory(*this, root_->Require("leaderboard_page"));
    categories_[Achievements] = MakeAchievementsCategory(*this, root_->Require("achievements_page"));
    categories_[Inventory] = MakeInventoryCategory(*this, root_->Require("inventory_page"));

    root_->Require("download_content")->SetVisible(false);
    downloadContentPage_->SetVisible(false);
    listeners_.Add<&OnDownload>(*downloadContentPage_->Require("download_btn"));

    for (const auto& [id, category] : categories_) {
        category->DidLoad();
        category->SetActive(false);
    }
    PickCategory(ProfileState::GetInstance().selectedCategory);
}

void ProfileLayout::PickCategory(ProfileCategoryId categoryId) {
    ClearActiveCategory();
    activeCategory_ = ValueAt(categories_, categoryId, "the profile has no such page").get();
    activeCategory_->SetActive(true);
    ProfileState::GetInstance().selectedCategory = categoryId;
}

void ProfileLayout::WillUnload() {
    TopBar::GetInstance().profileButton->SetSelected(false);
    for (const auto& [id, category] : categories_) category->WillUnload();
}

void ProfileLayout::ClearActiveCategory() {
    if (activeCategory_) std::exchange(activeCategory_, nullptr)->SetActive(false);
}

void LoadProfileLayout() { UI::RegisterLayout<ProfileLayout>("ProfileLayout", "profile/default"); }

}  // namespace quartermile
