/*
 * Implements the helpers that find, buy, filter and grant garage items, then tests what the tabs
 * have in common: reopening, fresh unlocks, corners on new items, the content pack and the ways to
 * and from the career. Tiles are found by their pictures, so a test names an item and needs no
 * widget id or position. Listed and Tile read the tab that is open under the current filter, so
 * the garage must be entered first. Unlock, Own and SetBalance change the profile and are also
 * used before entering.
 */
#include "ui/garage/garage_test.h"

#include <gmock/gmock.h>

#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/price_manager.h"
#include "host/services/scene_world.h"
#include "ui/garage/garage_state.h"

namespace quartermile {
namespace {

using testing::Contains;
using testing::Not;

/// Empty for the download tile.
std::string ItemOf(const Widget& tile) {
    // The id of the picture depends on the kind of item, and the first one present decides.
    for (const char* id : {"bike_pic", "helmet_pic", "trail_pic"}) {
        if (const auto picture = tile.Find<Picture>(id)) {
            const std::string& path = picture->GetSprite().path;
            // Cuts the path after its first slash, so a/b gives b. Without a slash, npos + 1 wraps
            // round to 0 and the whole path is kept.
            return path.substr(path.find('/') + 1);
        }
    }
    return "";
}

constexpr const char* kPriceButtons[]{"buy_soft_btn", "buy_hard_btn", "buy_free_btn"};

}  // namespace

std::vector<std::string> GarageTest::Listed() const {
    std::vector<std::string> items;
    // Relies on the nesting of the layout: the tiles lie two first children below items_place.
    for (const WidgetPtr& tile : Get("items_place")->GetChild(0)->GetChild(0)->GetChildren()) {
        items.push_back(ItemOf(*tile));
    }
    return items;
}

std::string GarageTest::Tile(const std::string& itemId) const {
    for (const WidgetPtr& tile : Get("items_place")->GetChild(0)->GetChild(0)->GetChildren()) {
        if (ItemOf(*tile) == itemId) return tile->GetId();
    }
    return "";
}

void GarageTest::Buy() {
    const auto* button = std::ranges::find_if(kPriceButtons, [&](const char* id) { return CanTap(id); });
    // When no button can be tapped the search returns the end, which must not be dereferenced. The
    // assertion leaves this helper only; the calling test goes on.
    ASSERT_NE(button, std::end(kPriceButtons));
    Play(std::string("tap ") + *button);
}

bool GarageTest::ShowsPrice() const {
    return std::ranges::any_of(kPriceButtons, [&](const char* id) { return IsShown(id); });
}

void GarageTest::Filter(const std::string& name) {
    // The button that opens the list is taken from its place, so its id need not be known here.
    // The waits let the slide finish before anything else is tapped.
    if (!IsShown("tc_classes")) Play("tap " + Get("chosen_class")->GetChild(0)->GetId() + "; wait 0.2");
    // For b this taps chosen_class_b_btn in the freemium edition and class_b_btn in the other.
    Play((Build().VERSION_IS_FREEMIUM ? "tap chosen_class_" : "tap class_") + name + "_btn; wait 0.2");
}

BuyCost GarageTest::CostOf(const std::string& itemId) {
    return PriceManager::GetInstance().GetProductByIngameId(itemId).GetBuyCost();
}

void GarageTest::SetBalance(BuyCost balance) {
    // Both currencies are emptied first, so the result is exact whatever the player had.
    Profile().RemoveSoftCurrency(Profile().GetSoftCurrency());
    Profile().RemoveHardCurrency(Profile().GetHardCurrency());
    Profile().AddSoftCurrency(balance.soft);
    Profile().AddHardCurrency(balance.hard);
}

void GarageTest::Unlock(const std::string& bikeId) {
    const int count = GameData::GetInstance().GetBlueprintCostForBike(bikeId);
    if (count > 0) Profile().AddBlueprint({.bikeId = bikeId, .count = count});
    // Forgets the unlock, or the garage would open on this bike. A test that wants that sets the
    // id again after calling Unlock.
    Session().ResetLastUnlockedBikeId();
}

void GarageTest::Own(const std::string& bikeId) {
    const int tank = GameData::GetInstance().GetBike(bikeId).fuelPoints;
    // The bike comes at its lowest levels with a full tank: the same figure is passed for both
    // fuel values.
    Profile().AddBike({bikeId, LevelHelper::GetMinLevels(), tank, tank});
}

namespace {

IN_BOTH_EDITIONS(GarageEditionTest);

TEST_P(GarageEditionTest, ReopensOnTheLastTabAndLeavesNothingBehind) {
    Start();
    Play("wait 0.05");
    // Taken in the lobby once it has settled, which is also where the test ends, so the two counts
    // are comparable.
    const auto before = driver_->GetStatus();
    {
        // Lives in a block of its own so that its listener is gone before the listeners are
        // counted again.
        Recorder<GarageCategoryEnteredEvent> entered(GameLogic::GetEventTarget());
        Enter();
        EXPECT_FALSE(CanTap("top_bar_garage_btn"));
        EXPECT_TRUE(IsShown("bike_char") && IsShown("bikes_filter") && IsShown("upgrade_btn_states"));

        Play("tap trails_btn");
        Reenter();
        EXPECT_FALSE(IsShown("bike_char") || IsShown("bikes_filter") || IsShown("upgrade_btn_states"));
        EXPECT_EQ(SceneWorld::GetInstance().GetCurrentLevel().cameraType, MenuCameraType::GarageNitroEffect);
        // Bikes on opening, trails on the tap, and trails again on reopening.
        ASSERT_EQ(entered.events.size(), 3U);
        EXPECT_EQ(entered.events.back().category, GarageCategory::NitroEffects);
    }

    // There is no wait between the filter's tap and the way back, so the garage closes in the
    // middle of the slide.
    Play("tap bikes_btn; tap " + Get("chosen_class")->GetChild(0)->GetId() + "; back; wait 0.05");
    const auto after = driver_->GetStatus();
    EXPECT_EQ(after.listeners, before.listeners);
    EXPECT_EQ(after.tasks, before.tasks) << "the filter's slide was still running";
    EXPECT_EQ(after.widgets, before.widgets);
    EXPECT_TRUE(CanTap("top_bar_garage_btn"));
}

TEST_P(GarageEditionTest, OpensOnABikeThatWasJustUnlocked) {
    Start();
    // The remembered tab is set to another one, which the unlocked bike has to override.
    GarageState::GetInstance().selectedCategory = GarageCategory::Helmets;
    Unlock("burr");
    Session().lastUnlockedBikeId = "burr";
    Enter();
    EXPECT_EQ(Session().menuSelectedBikeId, "burr");
    EXPECT_TRUE(CanTap("buy_soft_btn"));

    Reenter();
    // The jump to the unlocked bike is good for one visit; the next one opens on the player's own.
    EXPECT_EQ(Session().menuSelectedBikeId, Session().playerBikeId);
    EXPECT_NE(Session().playerBikeId, "burr");
}

TEST_F(GarageTest, AJustUnlockedBikeThatIsOwnedKeepsItsUpgradedRating) {
    Start();
    Own("burr");
    // Own gave the lowest levels, so the expected rating is worked out from the levels that this
    // upgrade returns.
    const upgrades::Levels levels = Profile().UpgradeBikeSubsystem("burr", upgrades::Subsystem::Engine);
    Session().lastUnlockedBikeId = "burr";
    Enter();
    EXPECT_EQ(Session().playerBikeRating.rating,
              BikeRatingManager::GetInstance().GetBikeRating(GameData::GetInstance().GetBike("burr"), levels).rating);
}

TEST_F(GarageTest, AnItemOnSaleIsNewUntilItIsSelected) {
    Start();
    Enter();
    EXPECT_FALSE(IsShown(Tile("burr") + "/promo_corner")) << "locked";
    EXPECT_FALSE(IsShown("bikes_btn/promo_corner")) << "the shown tab";
    Select("burr");
    Select("errand");
    Play("tap helmets_btn");
    EXPECT_TRUE(IsShown("bikes_btn/promo_corner"));
    Play("tap bikes_btn");
    // With errand seen and burr locked, cinder is what still keeps the corner on the tab;
    // selecting it clears the corner.
    Select("cinder");
    Play("tap helmets_btn");
    EXPECT_FALSE(IsShown("bikes_btn/promo_corner"));

    Unlock("burr");
    // Flags cinder anew after it was seen. Errand gets no such flag, so after the restart it shows
    // that having been seen is remembered.
    Profile().SetBikePromos("cinder", BikePromosType(true));
    Play("restart");
    Enter();
    EXPECT_TRUE(IsShown(Tile("burr") + "/promo_corner"));
    EXPECT_TRUE(IsShown(Tile("cinder") + "/promo_corner"));
    EXPECT_FALSE(IsShown(Tile("errand") + "/promo_corner"));
    EXPECT_TRUE(IsShown("helmets_btn/promo_corner"));
}

TEST_F(GarageTest, PremiumOffersItsContentPackAfterTheTilesOfEveryTab) {
    // Has to precede Start, so that the game comes up without the pack.
    options_.constants.dlcPreinstalled = false;
    Start(Edition::Premium);
    Enter();
    Select("errand");
    Buy();
    // A purchase reorders the tiles; flint, which comes with the pack, must not slip in when that
    // happens.
    EXPECT_THAT(Listed(), Not(Contains("flint")));
    for (const char* tab : {"helmets_btn", "trails_btn", "bikes_btn"}) {
        Play(std::string("tap ") + tab);
        EXPECT_EQ(Listed().back(), "");
        Play("tap download_btn; until DownloadContentPopUp; back");
    }

    Play("tap download_btn; tap start_download_btn");
    EXPECT_EQ(State(), "Garage");
    // The open tab has to change in place: flint appears and the download tile goes, without the
    // garage being reopened.
    EXPECT_THAT(Listed(), Contains("flint"));
    EXPECT_THAT(Listed(), Not(Contains("")));
}

TEST_F(GarageTest, TheCareerAndItsFuelPopupLeadHereAndTheRaceButtonBack) {
    Start();
    Enter();
    Play("tap helmets_btn; tap race_btn; until CareerLayout; tap garage_btn");
    EXPECT_EQ(State(), "Garage");

    Profile().RemoveFuelPoints(Session().playerBikeId, 1);
    Play("back; tap tearing_btn; tap garage_btn");
    EXPECT_EQ(State(), "Garage");
}

}  // namespace
}  // namespace quartermile
