/*
 * Pins down when the top bar catches up with the profile and where its buttons lead, in both
 * editions. Changing the profile or session does not alter the labels by itself: they keep their
 * old text until Update runs or a reset event names their part. The tests therefore change the
 * data first, then trigger a refresh and compare the text.
 */
#include "host/services/top_bar.h"

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/game.h"
#include "host/services/global_params.h"
#include "host/services/player_profile.h"
#include "host/services/shop_category.h"
#include "support/game_test.h"
#include "ui/profile/profile_state.h"

namespace quartermile {
namespace {

using TopBarTest = EditionTest;
IN_BOTH_EDITIONS(TopBarTest);

// Formatted by the same localizer as the bar's label, so the comparison does not depend on how
// digits are grouped.
std::string SoftBalance() { return Localizer::GetInstance().FormatCurrency(Profile().GetSoftCurrency()); }

TEST_P(TopBarTest, ShowsTheLevelAndTheProgressInsideIt) {
    Start();
    const GlobalParams& params = GlobalParams::GetInstance();
    const int pace = params.GetPrestigePaceForLevel(3);

    // The total for level 3 lands exactly on the start of that level, which gives 0 out of `pace`.
    // The label still says 1 because nothing has refreshed the bar yet.
    Profile().IncreasePrestige(params.GetTotalPrestigeForLevel(3));
    EXPECT_EQ(Text("user_level"), "1");
    TopBar::GetInstance().Update();
    EXPECT_EQ(Text("user_level"), "3");
    EXPECT_EQ(Text("user_level_progress"), Format("0/%d", pace));

    // One point short of the next level, so the level stays at 3. With a pace of 100, say, the
    // label would read 99/100 and the bar 0.99.
    Profile().IncreasePrestige(pace - 1);
    TopBar::GetInstance().Update();
    EXPECT_EQ(Text("user_level_progress"), Format("%d/%d", pace - 1, pace));
    EXPECT_NEAR(Get<ProgressBar>("level_progress")->GetValue(), (pace - 1.0) / pace, 1e-6);
}

TEST_P(TopBarTest, AResetRefreshesOnlyThePartThatWasReset) {
    for (const ProfileDetail detail :
         {ProfileDetail::All, ProfileDetail::Currency, ProfileDetail::Statistics, ProfileDetail::Inventory}) {
        SCOPED_TRACE(static_cast<int>(detail));
        Start();
        Profile().AddSoftCurrency(12'345);
        Profile().IncreasePrestige(GlobalParams::GetInstance().GetTotalPrestigeForLevel(2));
        Session().playerBikeRating.rating = 777;

        Game::GetInstance().Dispatch(PlayerProfileDetailResetEvent{detail});

        const bool all = detail == ProfileDetail::All;
        // Comparing two truth values checks both directions: the named part must be fresh and the
        // others must still be stale. For Currency the balance matches, while level and rating
        // keep their old text.
        EXPECT_EQ(Text("soft_balance") == SoftBalance(), all || detail == ProfileDetail::Currency);
        EXPECT_EQ(Text("user_level") == "2", all || detail == ProfileDetail::Statistics);
        EXPECT_EQ(Text("current_bike_rating") == "777", all || detail == ProfileDetail::Inventory);
    }
}

TEST_P(TopBarTest, ItsButtonsChooseTheTabOrPageThatTheyOpen) {
    Start();
    EXPECT_FALSE(CanTap("league"));
    EXPECT_FALSE(CanTap("back_btn"));
    EXPECT_EQ(CanTap("shop_currency_btn"), IsFreemium());

    // Set to another category first, so that finding Stats afterwards can only be the work of the
    // button.
    ProfileState::GetInstance().selectedCategory = ProfileCategoryId::Inventory;
    Play("tap user_btn");
    EXPECT_EQ(ProfileState::GetInstance().selectedCategory, ProfileCategoryId::Stats);

    Play("tap shop_chests_btn");
    EXPECT_TRUE(IsShown("shop_grid_2"));
    // The step runs in freemium only. In premium the category is still 2 from the chests button,
    // while in freemium the currency button has moved it to 1.
    Play("freemium: tap shop_currency_btn");
    EXPECT_EQ(Session().blackboard.GetIntValue("shop.currentCategory"), IsFreemium() ? 1 : 2);
}

}  // namespace
}  // namespace quartermile
