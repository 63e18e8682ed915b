/*
 * Covers the helmet and trail tabs of the garage: the bonuses they list, what opens an item, and
 * what stays equipped after trying things on. Ownership and unlocks are set between Start() and
 * Enter(), then taps change the ids in the session, which the tests read back. For trails the
 * session keeps two ids, one for the trail the bike wears and one for the trail looked at in the
 * menu.
 */
#include "headless/profile/headless_profile_manager.h"
#include "host/engine/format.h"
#include "host/services/cheat_params.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "ui/garage/garage_test.h"

namespace quartermile {
namespace {

using GarageVanityTest = GarageTest;

TEST_F(GarageVanityTest, OnlyTheBonusesThatAnItemHasAreListed) {
    Start();
    Enter();
    Play("tap helmets_btn");
    EXPECT_EQ(Text("trail_helmet_bonuses"), "Plain White");

    Select("sandstorm");
    // The amount comes from the game data, so a change of balance in the content does not break
    // the test.
    EXPECT_EQ(Text("trail_helmet_bonuses"),
              Format("Sandstorm Extra prestige %d",
                     GameData::GetInstance().GetHelmet("sandstorm")->vanityItemRewards.prestige));

    Play("tap trails_btn");
    Select("aurora");
    const VanityItemRewards& bonus = GameData::GetInstance().GetNitroEffect("aurora")->vanityItemRewards;
    EXPECT_EQ(Text("trail_helmet_bonuses"),
              Format("Aurora Extra coins %d Extra prestige %d", bonus.softCurrency, bonus.prestige));
}

TEST_F(GarageVanityTest, ItemsGoOnSaleWithTheirSeasonOrByTheirSwitch) {
    Start();
    HostedProfile().SetSeasonTally(1, {.unlocked = true});
    Cheats::CheatParams::GetInstance().UnlockTrails = true;
    Enter();
    Play("tap helmets_btn");
    EXPECT_TRUE(Tile("sandstorm").starts_with("opened"));
    EXPECT_TRUE(Tile("laurel").starts_with("locked"));
    Play("tap trails_btn");
    EXPECT_TRUE(Tile("aurora").starts_with("opened"));
}

// Owning beats the lock: the helmet's season is not opened here, yet the rider may race with it.
TEST_F(GarageVanityTest, AnOwnedItemThatIsNotUnlockedHasNoRedirect) {
    Start();
    Profile().AddHelmet("laurel");
    Enter();
    Play("tap helmets_btn");
    Select("laurel");
    EXPECT_FALSE(IsShown("redirect_btn") || IsShown("helmet_trail_lock"));
    EXPECT_TRUE(CanTap("race_btn"));
}

TEST_F(GarageVanityTest, AHelmetThatWasOnlyTriedOnIsTakenOff) {
    Start();
    Profile().AddHelmet("chequer");
    Enter();
    Play("tap helmets_btn");
    Select("chequer");
    Select("hornet");
    // The hornet is not owned, but the session holds it while it is tried on; leaving must bring
    // back the owned chequer.
    EXPECT_EQ(Session().selectedHelmetId, "hornet");
    Play("tap bikes_btn; back");
    EXPECT_EQ(Session().selectedHelmetId, "chequer");
}

TEST_F(GarageVanityTest, ARiderWhoCameWithoutAHelmetLeavesWithoutTheOneTriedOn) {
    Start();
    // An empty id means no helmet, and it must come back as empty, not as the last one tried.
    Session().selectedHelmetId.clear();
    Enter();
    Play("tap helmets_btn");
    Select("hornet");
    Play("back");
    EXPECT_EQ(Session().selectedHelmetId, "");
}

TEST_F(GarageVanityTest, TheTrailsFollowTheBikeAndOnlyAnOwnedOneIsEquipped) {
    Start();
    const BikeId firstBike = Session().playerBikeId;
    Own("cinder");
    Profile().AddNitroEffect("embers");
    Enter();
    Play("tap trails_btn");
    // Owning the embers is not enough: the first bike cannot wear them, while the cinder below
    // can.
    EXPECT_FALSE(CanTap(Tile("embers")));

    Play("tap bikes_btn");
    Select("cinder");
    Play("tap trails_btn");
    Select("embers");
    Select("green_spark");
    // Selecting a trail that is not owned moves only the menu's id, so the embers stay on the
    // bike.
    EXPECT_EQ(Session().playerNitroEffectId, "embers");
    EXPECT_EQ(Session().menuSelectedNitroEffectId, "green_spark");
    Select("embers");

    Play("tap bikes_btn");
    EXPECT_EQ(Session().menuSelectedNitroEffectId, "");
    Select(firstBike);
    Play("tap trails_btn");
    EXPECT_EQ(Session().playerNitroEffectId, GameData::GetInstance().GetDefaultNitroEffectIdForBike(firstBike));
}

}  // namespace
}  // namespace quartermile
