#include "host/engine/content_error.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using testing::EndsWith;

/// Layouts that lack what the code binds, on the real stand-in.
class LayoutNeedsTest : public GameTest {
protected:
    LayoutNeedsTest() {
        content_.CopyShippedContent();
        options_.contentDirectory = content_.GetPath();
    }

    /// Why the game does not start in `edition` while `text` in `file` of the layouts is `replacement`.
    std::string StartErrorWith(Edition edition, const std::string& file, std::string_view text,
                               std::string_view replacement) {
        const std::string path = "layouts/" + file;
        const std::string before = content_.Read(path);
        std::string changed = before;
        EXPECT_NE(changed.find(text), std::string::npos) << file;
        changed.replace(changed.find(text), text.size(), replacement);
        content_.Write(path, changed);
        std::string error = "the game started";
        try {
            Start(edition);
        } catch (const ContentError& caught) {
            error = caught.what();
        }
        content_.Write(path, before);
        return error;
    }

    std::string Layouts() const { return (content_.GetPath() / "layouts/").string(); }

    TemporaryFolder content_;
};

TEST_F(LayoutNeedsTest, AMissingWidgetOrOneOfAnotherKindStopsTheStartInTheContentsWords) {
    const struct {
        std::string file, text, replacement, error;
    } cases[] = {
        {"lobby/adverts.xml", R"(<TextLabel id="timer"/>)", "",
         R"(lobby/default.xml:1: the layout "Lobby" needs a TextLabel "timer", and there is no "timer" in "lobby")"},
        {"lobby/adverts.xml", R"(<TextLabel id="timer"/>)", R"(<Picture id="timer"/>)",
         R"(lobby/adverts.xml:15: the layout "Lobby" needs a TextLabel "timer", not a Picture)"},
        {"lobby/adverts.xml", R"(<RowBox id="asc">)", R"(<RowBox id="desc">)",
         R"(lobby/adverts.xml:8: the layout "Lobby" needs a Box "deals/asc", and there is no "asc" in "deals")"},
        // A prefab that code loads by its path.
        {"prefabs/card_count.xml", R"(<TextLabel id="number"/>)", "",
         R"(prefabs/card_normal.xml:1: the layout "prefabs/card_normal" needs a TextLabel "number", and there is)"
         R"( no "number" in "card_normal")"},
    };
    for (const auto& [file, text, replacement, error] : cases) {
        EXPECT_EQ(StartErrorWith(Edition::Freemium, file, text, replacement), Layouts() + error) << file;
    }
}

TEST_F(LayoutNeedsTest, AWidgetThatTheCodeFindsWithinAnotherIsCheckedWithinIt) {
    // Each id below stands elsewhere in the same layout too, so a check from the layout's root would find another.
    const struct {
        std::string file, element, error;
    } cases[] = {
        // A template that the code clones.
        {"career/default.xml", R"(<Picture id="on" sprite="career/dot_on"/>)",
         R"(the layout "CareerLayout" needs a Box "dot/on", and there is no "on" in "dot")"},
        // One copy of an included file, where each copy is given its own button.
        {"career/open_star_tasks.xml", R"(<ButtonBox id="card_btn" text="$STR_CAREER_CARD_INFO"/>)",
         R"(the layout "CareerLayout" needs a ButtonBox )"
         R"("opened_star_tasks/rewards/one_reward/card_reward/card_normal/card_btn", )"
         R"(and there is no "card_btn" in "card_normal")"},
        // The face of a card, which has a back with the same button.
        {"star_tasks/parts/card.xml", R"(<ButtonBox id="card_info" text="$STR_STAR_TURN_CARD"/>)",
         R"(the layout "StarTasks" needs a Box "face_side/top/card_info", and there is no "card_info" in "top")"},
        // A part of a template that the code cannot go on without.
        {"shop/default.xml", R"(<TextLabel id="hard_quantity"/>)",
         R"(the layout "shop/default" needs a TextLabel "hard_template/hard_quantity", )"
         R"(and there is no "hard_quantity" in "hard_template")"},
    };
    for (const auto& [file, element, error] : cases) {
        EXPECT_THAT(StartErrorWith(Edition::Freemium, file, element, ""), EndsWith(error)) << file;
    }
}

TEST_F(LayoutNeedsTest, WhatTheCodeBindsOnlyInSomeGamesIsCheckedToo) {
    // None of these is bound on the way that the examples take.
    const struct {
        Edition edition;
        std::string file, text, replacement, error;
    } cases[] = {
        // The tile of the kept chests, cloned when there are some.
        {Edition::Freemium, "inventory/default.xml", R"(<ButtonBox id="open_chest_btn" text="$STR_INVENTORY_OPEN"/>)",
         "",
         R"(needs a ButtonBox "chests_scroll/grid/chest_item/open_chest_btn", )"
         R"(and there is no "open_chest_btn" in "chest_item")"},
        // The garage's clue for a bike that blueprints open, in both editions.
        {Edition::Premium, "garage/clues.xml", R"(<ProgressBar id="Progress"/>)", "",
         R"(needs a ProgressBar "blueprint_clue/progress/Progress", and there is no "Progress" in "progress")"},
        // The career's summary of a boss race that is won.
        {Edition::Freemium, "career/default.xml", R"(<Picture id="top_star_tasks" sprite="career/star_on")", "<Picture",
         R"(needs a Box "passed_state/top_star_tasks", and there is no "top_star_tasks" in "passed_state")"},
        // The career's prize of a side job.
        {Edition::Freemium, "career/open_race.xml", R"(id="currency_reward")", "",
         R"(needs a Box "rewards/side_job/one_reward/currency_reward", )"
         R"(and there is no "currency_reward" in "one_reward")"},
        // The profile's strip of the black market, where the content pack is missing.
        {Edition::Premium, "profile/inventory.xml", R"(<TextLabel id="locked" text="$STR_PROFILE_MARKET_LOCKED"/>)", "",
         R"(needs a TextLabel "bl_m/locked", and there is no "locked" in "bl_m")"},
        // The row that settings hide where the player may not use social networks.
        {Edition::Freemium, "prefabs/social_login.xml", R"(<RowBox id="fb">)", "<RowBox>",
         R"(needs a Box "fb", and there is no "fb" in "settings")"},
        // The caption that a star task's hard race is given.
        {Edition::Premium, "star_tasks/parts/card.xml", R"(id="race_red_btn_pre" text="$STR_STAR_RACE")",
         R"(id="race_red_btn_pre")",
         R"(needs a TextLabel "bottom/race_red_btn_pre/Label", and there is no "Label" in "race_red_btn_pre")"},
        // The caption that a button is given, which its text attribute makes.
        {Edition::Premium, "garage/buttons.xml", R"(id="redirect_btn" text="$STR_REDIRECT_CAREER")",
         R"(id="redirect_btn")",
         R"(needs a TextLabel "redirect_btn/Label", and there is no "Label" in "redirect_btn")"},
        {Edition::Freemium, "popups/profile_conflict.xml", R"(id="prof_merge_btn" text="$STR_FB_CONFLICT_HEAD2")",
         R"(id="prof_merge_btn")",
         R"(needs a TextLabel "merged_profile/prof_merge_btn/Label", and there is no "Label" in "prof_merge_btn")"},
        // A discount in the shop.
        {Edition::Freemium, "shop/offer_marks.xml", R"(<TextLabel id="discount_size"/>)", "",
         R"(needs a TextLabel "discount/discount_size", and there is no "discount_size" in "discount")"},
    };
    for (const auto& [edition, file, text, replacement, error] : cases) {
        EXPECT_THAT(StartErrorWith(edition, file, text, replacement), EndsWith(error)) << file;
    }
}

TEST_F(LayoutNeedsTest, WhatTheCodeCanGoWithoutStopsNoStart) {
    const struct {
        Edition edition;
        std::string file, element;
    } cases[] = {
        // The premium shop sells no gold: its layout is another file.
        {Edition::Premium, "shop/default.xml", R"(<TextLabel id="free_coins_info" text="$STR_SHOP_FREE_COINS"/>)"},
        // The star prizes' title, which the code never looks up, and their timer, which it finds if there is one.
        {Edition::Freemium, "popups/daily_star_rewards.xml",
         R"(<TextLabel id="star_top" text="$STR_STAR_PRIZES_TITLE"/>)"},
        {Edition::Freemium, "popups/daily_star_rewards.xml", R"(<TextLabel id="timer"/>)"},
        // A garage tile's name and the prize line's sparkle, which the code finds if they are there.
        {Edition::Premium, "garage/trail_tile.xml", R"(<TextLabel id="item_name"/>)"},
        {Edition::Freemium, "popups/open_box_prize_line.xml",
         R"(<Picture id="reveal_particle" sprite="Particles/card_reveal" visible="false"/>)"},
    };
    for (const auto& [edition, file, element] : cases) {
        EXPECT_EQ(StartErrorWith(edition, file, element, ""), "the game started") << file << ": " << element;
    }
}

TEST_F(LayoutNeedsTest, EachEditionChecksWhatItsOwnLayoutsBind) {
    // The freemium lobby badges the multiplayer button; the premium lobby is another file and has none.
    const std::string multiplayer = R"(id="multiplayer_btn")";
    EXPECT_THAT(
        StartErrorWith(Edition::Freemium, "lobby/default.xml", multiplayer, R"(id="multiplayer")"),
        EndsWith(R"(needs a Box "multiplayer_btn/promo_corner", and there is no "multiplayer_btn" in "lobby")"));
    EXPECT_EQ(StartErrorWith(Edition::Premium, "lobby/default.xml", multiplayer, R"(id="multiplayer")"),
              "the game started");
    // The premium lobby alone offers to download the rest of the game.
    const std::string download = R"(id="download_btn")";
    EXPECT_THAT(StartErrorWith(Edition::Premium, "lobby_pre/default.xml", download, R"(id="download")"),
                EndsWith(R"(needs a ButtonBox "download_btn", and there is no "download_btn" in "lobby")"));
    EXPECT_EQ(StartErrorWith(Edition::Freemium, "lobby_pre/default.xml", download, R"(id="download")"),
              "the game started");
    // A layout that only one edition registers.
    EXPECT_EQ(StartErrorWith(Edition::Freemium, "daily_tasks/default.xml", R"(id="time_left")", ""),
              Layouts() + R"(daily_tasks/default.xml:1: the layout "DailyTasks" needs a TextLabel "time_left", )"
                          R"(and there is no "time_left" in "daily_tasks")");
    EXPECT_EQ(StartErrorWith(Edition::Premium, "daily_tasks/default.xml", R"(id="time_left")", ""), "the game started");
}

}  // namespace
}  // namespace quartermile
