/*
 * Keeps the player's level in the top bar up to date and turns button presses into a choice of
 * profile tab or shop category. Loading the layout sets up two listeners: one on the root for
 * button releases and one on the game for profile resets. A reset is sorted by the part of the
 * profile it concerns and passed either to the level display or to the host's bar.
 */
#include "ui/top_bar.h"

#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/player_profile.h"
#include "host/services/shop_category.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/level_display.h"
#include "ui/profile/profile_state.h"

namespace quartermile {
namespace {

/// Shows the player's level, and notes which tab or page a button is meant to open. The rest of the bar is the
/// host's `TopBar`, and where the buttons lead is the state machine's.
class TopBarLayout final : public ScreenLayout {
public:
    // The level display is built from the base class's root_, which is ready by then. The
    // parameter has been moved from and must not be used here.
    explicit TopBarLayout(WidgetPtr root) : ScreenLayout(std::move(root)), levelDisplay_(*root_) {}

    void DidLoad() override {
        const ButtonPtr currencyButton = root_->Require<ButtonBox>("shop_currency_btn");
        // In premium the currency button stays in the bar but is made read-only. The release
        // handler checks the edition as well, so no category is chosen there either.
        if (!Build().VERSION_IS_FREEMIUM) currencyButton->SetReadonly(true);

        // One listener on the root serves the buttons of the bar, and the handler tells them apart
        // by their ids.
        listeners_.Add<&TopBarLayout::OnButtonReleased>(*root_, this, false);
        listeners_.Add<&TopBarLayout::OnProfileReset>(Game::GetInstance(), this);

        root_->Require<ButtonBox>("league")->SetReadonly(true);
        UpdateLevelProgress();
    }

    void DidUpdate() override {
        WriteLog("TopBarLayout:DidUpdate");
        UpdateLevelProgress();
    }

private:
    void UpdateLevelProgress() const {
        WriteLog("TopBarLayout:UpdateLevelProgress");
        levelDisplay_.Update();
    }

    // Only records the choice in shared state, for the page that opens next to pick up. Ids not
    // named here, such as the settings button, are left alone.
    void OnButtonReleased(const ButtonBoxReleasedEvent& event) {
        const std::string& id = event.button->GetId();
        if (id == "user_btn") {
            ProfileState::GetInstance().selectedCategory = ProfileCategoryId::Stats;
        } else if (id == "shop_chests_btn") {
            SelectShopCategory(ShopCategoryId::Boxes);
        } else if (id == "shop_currency_btn" && Build().VERSION_IS_FREEMIUM) {
            SelectShopCategory(ShopCategoryId::Gold);
        }
    }

    void OnProfileReset(const PlayerProfileDetailResetEvent& event) {
        // A reset of everything counts as a reset of each part. So All refreshes the currency, the
        // level and the bike info, while Currency refreshes only the first. The three checks are
        // independent for this reason and must not become an else chain.
        const auto wasReset = [&](ProfileDetail part) {
            return event.detail == ProfileDetail::All || event.detail == part;
        };
        if (wasReset(ProfileDetail::Currency)) TopBar::GetInstance().UpdateCurrency();
        if (wasReset(ProfileDetail::Statistics)) UpdateLevelProgress();
        if (wasReset(ProfileDetail::Inventory)) TopBar::GetInstance().UpdateBikeInfo();
        WriteLog("OnProfileReset");
    }

    LevelDisplay levelDisplay_;
};

// The shared widgets exist in both editions; the hard balance and the tearing widgets are needed
// in freemium only.
WidgetNeeds TopBarNeeds() {
    const WidgetNeeds freemium{Need<TextLabel>("hard_balance"),
                               Need("sep_006"),
                               Need("shop_currency_btn/default"),
                               Need("shop_currency_btn/default/Movie"),
                               Need<ButtonBox>("tearing_btn"),
                               Need("tearing_glow"),
                               Need("tearing_info"),
                               Need<TextLabel>("tearing_points")};
    // Empty, but kept as a named list so that both branches of the choice below have the same
    // type.
    const WidgetNeeds premium{};
    return Joined(
        {{Need<ButtonBox>("back_btn"), Need<TextLabel>("current_bike_name"), Need<TextLabel>("current_bike_rating"),
          Need<ButtonBox>("league"), Need<ProgressBar>("level_progress"), Need<TextLabel>("location"),
          Need<ButtonBox>("settings_btn"), Need<ButtonBox>("shop_chests_btn"), Need<ButtonBox>("shop_currency_btn"),
          Need<TextLabel>("soft_balance"), Need<ButtonBox>("top_bar_garage_btn"), Need<ButtonBox>("user_btn"),
          Need("user_btn/promo_corner"), Need<TextLabel>("user_level"), Need<TextLabel>("user_level_progress")},
         Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

}  // namespace

// Both editions' resources are named here, and the layout class and its name are the same for
// either.
void LoadTopBar() {
    UI::RegisterEditionLayout<TopBarLayout>("TopBar", "top_bar/default", "top_bar_pre/default", TopBarNeeds(),
                                            LayoutLifetime::Static);
}

}  // namespace quartermile
