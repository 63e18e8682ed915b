/*
 * Runs the profile screen: it owns the four tabs, keeps at most one of them active and registers
 * the layout along with the widgets it relies on. DidLoad builds and loads the tabs, then opens
 * the one stored in ProfileState. After that, a tab's button leads back to PickCategory, which
 * switches tabs and stores the choice. The tabs share one download overlay, which they reach
 * through this class.
 */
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

// Only emits the trigger; the overlay itself stays as it is.
void OnDownload(const ButtonBoxReleasedEvent&) { GameLogic::EmitTrigger("to_GS_PopUp_DLC"); }

}  // namespace

// The lookup goes through root_, which the base class has already set, because the parameter has
// been moved from by then. The overlay is found here, before any tab exists that could ask for it.
ProfileLayout::ProfileLayout(WidgetPtr root)
    : HostingLayout(std::move(root)), downloadContentPage_(root_->Require("achievements_download_content")) {}

void ProfileLayout::DidLoad() {
    TopBar& topBar = TopBar::GetInstance();
    topBar.UpdateLocation(Localize("STR_TOP_BAR_PROFILE"));
    // Stays selected for as long as the screen is loaded; WillUnload takes it back.
    topBar.profileButton->SetSelected(true);

    using enum ProfileCategoryId;
    // Each tab keeps a reference to this layout, which owns it through the map. The map is ordered
    // by id, so the loops over it visit Stats, Leaderboard, Achievements and Inventory in that
    // order.
    categories_[Stats] = MakeStatsCategory(*this, root_->Require("profile_page"));
    categories_[Leaderboard] = MakeLeaderboardCategory(*this, root_->Require("leaderboard_page"));
    categories_[Achievements] = MakeAchievementsCategory(*this, root_->Require("achievements_page"));
    categories_[Inventory] = MakeInventoryCategory(*this, root_->Require("inventory_page"));

    // This is a different widget from the overlay on the next line, and only that other one is
    // reached through GetDownloadContentPage.
    root_->Require("download_content")->SetVisible(false);
    downloadContentPage_->SetVisible(false);
    listeners_.Add<&OnDownload>(*downloadContentPage_->Require("download_btn"));

    for (const auto& [id, category] : categories_) {
        // Each tab is loaded and then switched off, so that it starts with its page hidden and its
        // button unselected. DidDeactivated therefore runs once on tabs that have never been
        // active, and an override must cope with that.
        category->DidLoad();
        category->SetActive(false);
    }
    // Has to follow the loop: every tab must be loaded before one is activated, and the loop would
    // switch the chosen one off again.
    PickCategory(ProfileState::GetInstance().selectedCategory);
}

void ProfileLayout::PickCategory(ProfileCategoryId categoryId) {
    // The old tab goes first, so that its DidDeactivated cannot undo what the new tab's DidActive
    // does to the shared overlay. Picking the tab already shown switches it off and on, which runs
    // both hooks again.
    ClearActiveCategory();
    // The map keeps ownership, so this plain pointer is valid as long as the map holds the tab.
    activeCategory_ = ValueAt(categories_, categoryId, "the profile has no such page").get();
    activeCategory_->SetActive(true);
    // Stored after the activation, so during DidActive the record still holds the earlier choice.
    // Going from Stats to Inventory deactivates Stats, activates Inventory and only then stores
    // Inventory.
    ProfileState::GetInstance().selectedCategory = categoryId;
}

// The active tab is not deactivated here, so DidDeactivated does not run on the way out. What a
// tab must release at the end belongs in its WillUnload. The stored choice is left alone and
// decides which tab opens next time.
void ProfileLayout::WillUnload() {
    TopBar::GetInstance().profileButton->SetSelected(false);
    for (const auto& [id, category] : categories_) category->WillUnload();
}

void ProfileLayout::ClearActiveCategory() {
    // The pointer is cleared before the tab is told, so a nested call during the deactivation
    // finds no active tab and does not switch the same one off twice. On the first pick there is
    // none, and nothing happens.
    if (activeCategory_) std::exchange(activeCategory_, nullptr)->SetActive(false);
}

namespace {

// Lists the widgets for all four tabs in one place, so a change to what a tab looks up may need a
// change here. Where a type is given, it is the one the code asks for: the stats tab requires
// "star_progress_bar" as a ProgressBar, and the entry for it says the same.
WidgetNeeds ProfileLayoutNeeds() {
    const WidgetNeeds freemium{};
    // These five are the widgets that the stats tab looks up and removes in a premium build. That
    // tab tests VERSION_IS_PREMIUM while the choice below tests VERSION_IS_FREEMIUM, so a build
    // that removes them must not count as freemium here.
    const WidgetNeeds premium{Need("game_services/>fsc"), Need("game_services/>gp_status"), Need("game_services/fsc1"),
                              Need("profile_page/gp_1"), Need("profile_page/gp_2")};
    return Joined({{Need("1/cup_off"),
                    Need("1/cup_on"),
                    Need("achievements/player_template/1"),
                    Need("achievements/player_template/2"),
                    Need("achievements/player_template/3"),
                    Need("achievements/player_template/4"),
                    Need<TextLabel>("achievements/player_template/achiev_desc"),
                    Need<TextLabel>("achievements/player_template/achiev_name"),
                    Need<Picture>("achievements/player_template/achiev_pic"),
                    Need<TextLabel>("achievements/player_template/achiev_progress"),
                    Need<ProgressBar>("achievements/player_template/achiev_progress_bar"),
                    Need("achievements/player_template/collect_btn"),
                    Need("achievements/player_template/collected"),
                    Need("achievements/player_template/even"),
                    Need("achievements/player_template/in_progress"),
                    Need("achievements/player_template/odd"),
                    Need<TextLabel>("achievements/player_template/reward"),
                    Need("achievements_download_content"),
                    Need("achievements_download_content/download_btn"),
                    Need("achievements_download_content/header"),
                    Need("achievements_page"),
                    Need("achievements_page/collect_all_btn"),
                    Need("achievements_page/player_template"),
                    Need<ButtonBox>("achievements_page_btn"),
                    Need("bl_m/>default_state"),
                    Need<TextLabel>("bl_m/>locked"),
                    Need("bl_m/v/v/1"),
                    Need("bl_m/v/v/2/>s"),
                    Need("bl_m/v/v/3/>s"),
                    Need<ScrollBox>("board_scroll"),
                    Need<TextLabel>("country_name"),
                    Need("default/?m"),
                    Need("default/?user_name"),
                    Need("default_page/s"),
                    Need("default_page/top"),
                    Need("download_content"),
                    Need("fb_login_btn/first_login"),
                    Need("fb_login_btn/login"),
                    Need("fb_login_btn/logout"),
                    Need<TextLabel>("fb_login_btn/reward"),
                    Need<TextLabel>("header/Label"),
                    Need("inventory_page"),
                    Need("inventory_page/bl_m"),
                    Need("inventory_page/inventory_scroll"),
                    Need<TextLabel>("inventory_page/timer"),
                    Need<ButtonBox>("inventory_page_btn"),
                    Need("inventory_scroll/grid"),
                    Need("lb_local_btn/default"),
                    Need("lb_local_btn/default/?country_name"),
                    Need("leaderboard_page"),
                    Need("leaderboard_page/?processing"),
                    Need("leaderboard_page/default_page"),
                    Need("leaderboard_page/fb_login_btn"),
                    Need<ButtonBox>("leaderboard_page/lb_friends_btn"),
                    Need<ButtonBox>("leaderboard_page/lb_global_btn"),
                    Need<ButtonBox>("leaderboard_page/lb_local_btn"),
                    Need("leaderboard_page/lower_item"),
                    Need("leaderboard_page/no_fb_connection"),
                    Need("leaderboard_page/no_internet"),
                    Need("leaderboard_page/player_template"),
                    Need("leaderboard_page/try_again_btn"),
                    Need("leaderboard_page/upper_item"),
                    Need<ButtonBox>("leaderboard_page_btn"),
                    Need<ProgressBar>("level_progress"),
                    Need("no_cards"),
                    Need("no_fb_connection/fb_login_btn/first_login"),
                    Need("no_fb_connection/fb_login_btn/login"),
                    Need<TextLabel>("no_fb_connection/fb_login_btn/reward"),
                    Need<TextLabel>("player_template/garage_value"),
                    Need<TextLabel>("player_template/level"),
                    Need<TextLabel>("player_template/place"),
                    Need<TextLabel>("player_template/user_name"),
                    Need<TextLabel>("player_template/win_count"),
                    Need("pressed/m"),
                    Need<TextLabel>("pressed/user_name"),
                    Need("profile_page"),
                    Need<TextLabel>("profile_page/best_1_2_mile_time"),
                    Need<TextLabel>("profile_page/best_1_4_mile_time"),
                    Need<TextLabel>("profile_page/career_progress"),
                    Need<ProgressBar>("profile_page/career_progress_bar"),
                    Need<TextLabel>("profile_page/distance_driven"),
                    Need<ButtonBox>("profile_page/fb_login_btn"),
                    Need<ButtonBox>("profile_page/fb_login_gray_btn"),
                    Need<TextLabel>("profile_page/fb_status"),
                    Need<TextLabel>("profile_page/garage_progress"),
                    Need<ProgressBar>("profile_page/garage_progress_bar"),
                    Need<TextLabel>("profile_page/garage_value"),
                    Need("profile_page/id"),
                    Need<TextLabel>("profile_page/pvp_win_count"),
                    Need<TextLabel>("profile_page/star_progress"),
                    Need<ProgressBar>("profile_page/star_progress_bar"),
                    Need<TextLabel>("profile_page/total_play_time"),
                    Need<TextLabel>("profile_page/total_races"),
                    Need<ButtonBox>("profile_page/user_name_btn"),
                    Need<TextLabel>("profile_page/win_count"),
                    Need<ButtonBox>("profile_page_btn"),
                    Need("promo_corner"),
                    Need<TextLabel>("user_level"),
                    Need<TextLabel>("user_level_progress"),
                    Need<TextLabel>("user_name"),
                    Need("user_name_btn/?default"),
                    Need("user_name_btn/?pressed")},
                   Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

// The eight widgets that InitializeItem in the leaderboard list looks up in every row: three
// backgrounds and five labels. A new field in a row needs its entry here too.
WidgetNeeds ProfileLeaderboardNeeds() {
    return {Need<TextLabel>("garage_value"),
            Need("player_template/even"),
            Need<TextLabel>("player_template/level"),
            Need("player_template/odd"),
            Need<TextLabel>("player_template/place"),
            Need("player_template/user_bg"),
            Need<TextLabel>("user_name"),
            Need<TextLabel>("win_count")};
}

}  // namespace

void LoadProfileLayout() {
    // Both lists are built at the time of this call, and the second one reads Build(), so the
    // build constants must be ready before it.
    LayoutRegistry::GetInstance().RegisterResourceNeeds("profile/leaderboard", ProfileLeaderboardNeeds());
    UI::RegisterLayout<ProfileLayout>("ProfileLayout", "profile/default", ProfileLayoutNeeds());
}

}  // namespace quartermile
