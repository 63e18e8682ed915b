/*
 * Checks which line and picture the boss message popup shows, both after a race and when a season
 * is first opened, and that the localizer has a text for each boss in the career data. The text
 * keys count seasons and bosses from 1, while the session and the career data count from 0.
 */
#include "host/engine/device_key.h"
#include "host/engine/format.h"
#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/services/game.h"
#include "host/services/sprites_storage.h"
#include "support/career_test.h"

namespace quartermile {
namespace {

class BossMessageTest : public CareerTest {
protected:
    /// Loads the popup on the present level, checks what it says, and leaves it with the Back key.
    static void ExpectLine(int season, std::string_view key, int pictureNumber) {
        Session().currentSeasonIdx = season;
        const LayoutPtr popup = LayoutRegistry::GetInstance().CreateLayout("BossMessagePopup");
        popup->DidLoad();
        EXPECT_EQ(popup->GetRoot()->Require<TextLabel>("boss_message")->GetText(), Localize(key)) << key;
        EXPECT_EQ(popup->GetRoot()->Require<Picture>("boss_pic")->GetSprite(),
                  Sprites().GetBossIconSprite(pictureNumber));

        // One event object is sent twice, first as a press and then as a release. The press must
        // pass through unstopped and only the release is consumed.
        DeviceKeyEvent back;
        back.action = DeviceKeyAction::Press;
        Game::GetInstance().Dispatch(back);
        EXPECT_FALSE(back.IsStopped());
        back.action = DeviceKeyAction::Release;
        Game::GetInstance().Dispatch(back);
        EXPECT_TRUE(back.IsStoppedImmediately());
        // The popup was created by hand and not by a state, so it has to be unloaded by hand too.
        popup->Unload();
    }
};

TEST_F(BossMessageTest, AfterARaceTheLineIsThatOfTheLastBossBeaten) {
    Play("tap career_btn; tap race_btn");
    ExpectLine(0, "STR_BOSS_LINE_1_INTRO", 1);

    SetProgress({.bossWins = kAll});
    // Season index 1 has no beaten boss yet, so the popup falls back to the last boss of the
    // season before, whose number equals the count of its boss tracks.
    ExpectLine(1, Format("STR_BOSS_LINE_1_%d", Season().bossTracks.size()), 1);

    SetProgress({.bossWins = 2}, 1);
    ExpectLine(1, "STR_BOSS_LINE_2_2", 2);
    // One for each call of ExpectLine: a Back key raises the trigger once.
    EXPECT_EQ(CountLogged("[STATE] Trigger to_raceBlueprintReward"), 3);
}

TEST_F(BossMessageTest, ALaterSeasonsBossGreetsThePlayerOnceAndForAll) {
    SetProgress({.bossWins = kAll});
    Play("restart; tap career_btn");
    EXPECT_EQ(Text("boss_message"), Localize("STR_BOSS_LINE_2_INTRO"));
    Play("tap continue_btn");
    EXPECT_TRUE(IsShown("season_page_1"));

    // A second restart shows that the greeting is remembered in what is saved, not just in memory.
    Play("restart; tap career_btn");
    EXPECT_EQ(State(), "Career");

    // Nor does the boss of a locked season, or one already beaten.
    Play("tap next_btn");
    OpenCareer();
    EXPECT_EQ(State(), "Career");
    SetProgress({.unlocked = true, .bossWins = 1}, 2);
    OpenCareer();
    EXPECT_EQ(State(), "Career");
}

TEST_F(BossMessageTest, EveryBossOfTheShippedCareerHasALine) {
    const Localizer& localizer = Localizer::GetInstance();
    for (int season = 1; season <= CareerData::GetInstance().GetSeasonsCount(); ++season) {
        EXPECT_TRUE(localizer.HasText(Format("STR_BOSS_LINE_%d_INTRO", season)));
        // The boss number runs from 1 because it is part of the key; Season() takes the index from
        // 0, hence the minus one.
        for (std::size_t boss = 1; boss <= Season(season - 1).bossTracks.size(); ++boss) {
            EXPECT_TRUE(localizer.HasText(Format("STR_BOSS_LINE_%d_%d", season, boss))) << season << " " << boss;
        }
    }
}

}  // namespace
}  // namespace quartermile
