#include "ui/profile/profile_layout.h"

#include <utility>

#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/lookup.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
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

namespace {

WidgetNeeds ProfileLayoutNeeds() {
    const WidgetNeeds freemium{};
    const WidgetNeeds premium{Need("fsc"), Need("fsc1"), Need("gp_1"), Need("gp_2"), Need("gp_status")};
    return Joined({{Need("default"),
                    Need("lb_local_btn/default"),
                    Need("1"),
                    Need<TextLabel>("achiev_desc"),
                    Need<TextLabel>("achiev_name"),
                    Need<Picture>("achiev_pic"),
                    Need<TextLabel>("achiev_progress"),
                    Need<ProgressBar>("achiev_progress_bar"),
                    Need("achievements/player_template"),
                    Need("achievements/player_template/even"),
                    Need("achievements/player_template/odd"),
                    Need<TextLabel>("achievements/player_template/reward"),
                    Need("achievements_download_content"),
                    Need("achievements_page"),
                    Need<ButtonBox>("achievements_page_btn"),
                    Need<TextLabel>("best_1_2_mile_time"),
                    Need<TextLabel>("best_1_4_mile_time"),
                    Need("bl_m"),
                    Need<ScrollBox>("board_scroll"),
                    Need<TextLabel>("career_progress"),
                    Need<ProgressBar>("career_progress_bar"),
                    Need("collect_all_btn"),
                    Need("collect_btn"),
                    Need("collected"),
                    Need<TextLabel>("country_name"),
                    Need("cup_off"),
                    Need("cup_on"),
                    Need("default_page"),
                    Need("default_state"),
                    Need<TextLabel>("distance_driven"),
                    Need("download_btn"),
                    Need("download_content"),
                    Need<ButtonBox>("fb_login_btn"),
                    Need<TextLabel>("fb_status"),
                    Need("first_login"),
                    Need<TextLabel>("garage_progress"),
                    Need<ProgressBar>("garage_progress_bar"),
                    Need<TextLabel>("garage_value"),
                    Need("grid"),
                    Need("header"),
                    Need<TextLabel>("header/Label"),
                    Need("id"),
                    Need("in_progress"),
                    Need("inventory_page"),
                    Need<ButtonBox>("inventory_page_btn"),
                    Need("inventory_scroll"),
                    Need<ButtonBox>("lb_friends_btn"),
                    Need<ButtonBox>("lb_global_btn"),
                    Need<ButtonBox>("lb_local_btn"),
                    Need("leaderboard_page"),
                    Need<ButtonBox>("leaderboard_page_btn"),
                    Need<TextLabel>("level"),
                    Need<ProgressBar>("level_progress"),
                    Need("login"),
                    Need("logout"),
                    Need("lower_item"),
                    Need("m"),
                    Need("no_cards"),
                    Need("no_fb_connection"),
                    Need("no_fb_connection/fb_login_btn"),
                    Need("no_fb_connection/fb_login_btn/first_login"),
                    Need<TextLabel>("no_fb_connection/fb_login_btn/first_login/reward"),
                    Need("no_fb_connection/fb_login_btn/login"),
                    Need("no_internet"),
                    Need<TextLabel>("place"),
                    Need("player_template"),
                    Need<TextLabel>("player_template/garage_value"),
                    Need<TextLabel>("player_template/user_name"),
                    Need<TextLabel>("player_template/win_count"),
                    Need("pressed/m"),
                    Need<TextLabel>("pressed/user_name"),
                    Need("processing"),
                    Need("profile_page"),
                    Need<ButtonBox>("profile_page_btn"),
                    Need("promo_corner"),
                    Need<TextLabel>("pvp_win_count"),
                    Need<TextLabel>("reward"),
                    Need("s"),
                    Need<TextLabel>("star_progress"),
                    Need<ProgressBar>("star_progress_bar"),
                    Need("top"),
                    Need<TextLabel>("total_play_time"),
                    Need<TextLabel>("total_races"),
                    Need("try_again_btn"),
                    Need("upper_item"),
                    Need<TextLabel>("user_level"),
                    Need<TextLabel>("user_level_progress"),
                    Need<TextLabel>("user_name"),
                    Need<ButtonBox>("user_name_btn"),
                    Need<TextLabel>("win_count")},
                   Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

WidgetNeeds ProfileLeaderboardNeeds() {
    return {Need("even"),
            Need<TextLabel>("garage_value"),
            Need<TextLabel>("level"),
            Need("odd"),
            Need<TextLabel>("place"),
            Need("user_bg"),
            Need<TextLabel>("user_name"),
            Need<TextLabel>("win_count")};
}

}  // namespace

void LoadProfileLayout() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("profile/leaderboard", ProfileLeaderboardNeeds());
    UI::RegisterLayout<ProfileLayout>("ProfileLayout", "profile/default", ProfileLayoutNeeds());
}

}  // namespace quartermile
