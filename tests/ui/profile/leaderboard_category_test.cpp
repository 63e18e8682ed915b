/*
 * Fills the leaderboard page with entries and checks the rows, the player's own place and what is
 * shown while a board cannot be loaded. Some tests let the simulated service answer by itself;
 * others write entries into the common board and dispatch the loaded event, as the page redraws
 * from the stored entries. The player's entry is kept apart from the lists, so a test that needs a
 * certain one has to set it before it delivers.
 */
#include "headless/profile/headless_profile_manager.h"
#include "host/services/game.h"
#include "host/services/leaderboard.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using testing::ElementsAre;

class LeaderboardTabTest : public GameTest {
protected:
    // Returns the board by reference, so the tests can overwrite the entries that the page reads.
    static Leaderboard& World() {
        LeaderboardMgr& boards = LeaderboardMgr::GetInstance();
        return boards.GetLeaderboard(boards.leaderboardsNames.commonLeaderboardName, Leaderboard::SortType::Descending);
    }

    // The generated name differs from the display name, "gA" for "A", so a row tells which of the
    // two was used.
    static Leaderboard::Entry Rival(const std::string& name, int rank) {
        return {.credential = name, .displayName = name, .rank = rank, .customParams = {.generatedName = "g" + name}};
    }

    /// The service delivers these as both the global and the friends' entries.
    void Deliver(const std::vector<Leaderboard::Entry>& entries) {
        World().topEntries = World().friendsEntries = entries;
        // The entries have to be stored before the event, and the frame after it lets the page
        // build its rows.
        Game::GetInstance().Dispatch(
            LeaderboardEvent{LeaderboardMgr::GetInstance().leaderboardsNames.commonLeaderboardName,
                             LeaderboardOperationResult::Loaded,
                             {true, true}});
        driver_->RunFrames(1);
    }

    /// Each as "place name background".
    std::vector<std::string> Rows(std::string_view listId) const {
        std::vector<std::string> rows;
        for (const WidgetPtr& row : Get(listId)->GetChildren()) {
            std::string text = row->Require<TextLabel>("place")->GetShownText() + " " +
                               row->Require<TextLabel>("user_name")->GetShownText();
            // Every visible background is added, so a row that shows two by mistake gives a longer
            // text and fails the comparison.
            for (const std::string background : {"odd", "even", "user_bg"}) {
                if (row->Require(background)->IsVisible()) text += " " + background;
            }
            rows.push_back(text);
        }
        return rows;
    }

    // Empty if the player's row is not pinned, and "topbottom" if both pins were up at once, which
    // none of the expected values match.
    std::string PinnedAt() const {
        return std::string(IsShown("upper_item/place") ? "top" : "") + (IsShown("lower_item/place") ? "bottom" : "");
    }

    void OpenGlobalBoard() {
        HostedProfile().SetNickName("Me");
        Play("tap leaderboard_btn; tap lb_global_btn; wait 2");
    }
};

TEST_F(LeaderboardTabTest, ANewPlayerIsPostedOnceAndTheBoardsFillOnLaterFrames) {
    Start();
    Play("tap leaderboard_btn");
    EXPECT_FALSE(CanTap("lb_local_btn"));
    EXPECT_EQ(Text("country_name"), "(" + LeaderboardMgr::GetInstance().coutryCode + ")");
    EXPECT_TRUE(IsShown("processing"));
    EXPECT_THAT(Rows("local_lb"), testing::IsEmpty());

    Play("wait 2");
    EXPECT_EQ(CountLogged("PostProfileStatisticToLeaderboard, prestige"), 1);
    EXPECT_FALSE(IsShown("processing"));
    EXPECT_EQ(Text("lower_item/user_name"), Profile().GetDisplayName());
    // A new player stands last on the local board, so the place equals the number of rows. On the
    // global board, below, it comes from the rank in the player's entry instead.
    EXPECT_EQ(Text("lower_item/place"), std::to_string(Rows("local_lb").size()));
    Play("tap lb_global_btn");
    EXPECT_EQ(Text("lower_item/place"), std::to_string(World().playerEntry.rank));
}

TEST_F(LeaderboardTabTest, FailuresAndLostConnectionsOnlyDelayTheBoards) {
    Start();
    Play("outside offline; tap leaderboard_btn; wait 2");
    EXPECT_TRUE(IsShown("no_internet"));
    EXPECT_FALSE(IsShown("try_again_btn"));
    // The connection returns while the service still fails, so the page keeps its waiting sign.
    // Once the boards work it fills by itself, with no tap from the player.
    Play("outside boards fail; outside online; wait 10");
    EXPECT_TRUE(IsShown("processing"));
    Play("outside boards work; wait 5");
    const std::vector<std::string> rows = Rows("local_lb");
    EXPECT_THAT(rows, testing::Not(testing::IsEmpty()));

    // Losing the connection only hides a filled board; the same rows are back as soon as it
    // returns.
    Play("outside offline");
    EXPECT_FALSE(IsShown("local_lb"));
    Play("outside online");
    EXPECT_TRUE(IsShown("local_lb"));
    EXPECT_EQ(Rows("local_lb"), rows);
}

TEST_F(LeaderboardTabTest, ABoardWithoutThePlayerKeepsItsRowsAndIsPostedToOnce) {
    Start();
    OpenGlobalBoard();
    const std::vector<std::string> rows = Rows("global_lb");
    // Clears the log of the post made while the board was opened, so the count below covers just
    // the two deliveries.
    log_.clear();
    // Neither delivery contains the player. The rows on screen must stay as they were, and the
    // second delivery must not post the statistic again.
    for (int delivery = 0; delivery < 2; ++delivery) {
        World().playerEntry = {};
        Deliver({Rival("Ann", 1)});
    }
    EXPECT_EQ(Rows("global_lb"), rows);
    EXPECT_EQ(CountLogged("PostProfileStatisticToLeaderboard, prestige"), 1);
}

TEST_F(LeaderboardTabTest, RowsAreRenumberedAndThePlayerIsKnownByCredentialAndNames) {
    Start();
    OpenGlobalBoard();
    World().playerEntry.rank = 77;
    const Leaderboard::Entry me = World().playerEntry;
    Leaderboard::Entry retired = Rival("Gone", 2);
    retired.customParams.noLongerUse = true;
    // Has the player's credential but an older name, so it counts as somebody else.
    Leaderboard::Entry formerMe = me;
    formerMe.displayName = formerMe.customParams.nickName = "Old";
    formerMe.rank = 9;

    Deliver({Rival("$STR_OK", 4), retired, formerMe});
    // Places are counted afresh: rank 4 becomes 1, and "Old" becomes 2 with the retired entry
    // dropped between them. As no delivered entry is the player, the row is added at the end with
    // the rank of the player's entry, 77. The first name looks like a text key but must be shown
    // as it is.
    EXPECT_THAT(Rows("global_lb"), ElementsAre("1 $STR_OK even", "2 Old odd", "77 Me user_bg"));

    Deliver({retired, me, Rival("B", 8)});
    // Here the player is in the list, so the row takes its counted place, 1, and not 77.
    EXPECT_THAT(Rows("global_lb"), ElementsAre("1 Me user_bg", "2 B even"));
    HostedProfile().SetNickName("New");
    // A new nickname reaches the row with no new delivery.
    EXPECT_EQ(Rows("global_lb").front(), "1 New user_bg");

    Leaderboard::Entry retiredMe = me;
    retiredMe.customParams.noLongerUse = true;
    Deliver({retiredMe, Rival("B", 8)});
    // A retired entry of the player is dropped like the others, and no row is added in its place.
    EXPECT_THAT(Rows("global_lb"), ElementsAre("1 B even"));
}

TEST_F(LeaderboardTabTest, ThePlayersRowIsPinnedWhileItIsScrolledPast) {
    Start();
    OpenGlobalBoard();
    // The player is at index 15 of 31, with 15 rows on either side, so the row is out of view at
    // both ends of the scroll and in view at its middle.
    std::vector<Leaderboard::Entry> entries(31, Rival("A", 1));
    entries[15] = World().playerEntry;
    Deliver(entries);
    EXPECT_EQ(PinnedAt(), "bottom");
    EXPECT_EQ(Text("lower_item/place"), "16");

    for (const auto& [ratio, pin] : {std::pair{0.5f, ""}, {1.0f, "top"}, {0.0f, "bottom"}}) {
        Get<ScrollBox>("board_scroll")->ScrollToRatio(ratio, 0);
        driver_->RunFrames(1);
        EXPECT_EQ(PinnedAt(), pin) << ratio;
    }

    // Filled while another tab is shown, so that the task goes on holding a row that has left its list.
    Play("tap profile_page_btn");
    // With three rows the player's one is in view, so no pin may remain from the long list.
    Deliver({Rival("A", 1), Rival("B", 2), World().playerEntry});
    Play("tap leaderboard_page_btn");
    EXPECT_EQ(PinnedAt(), "");
}

TEST_F(LeaderboardTabTest, TheFriendsBoardLeadsThroughTheLoginAndThePermission) {
    Start();
    Play("tap leaderboard_btn; wait 2; tap lb_friends_btn");
    EXPECT_TRUE(IsShown("no_fb_connection/first_login"));
    EXPECT_FALSE(IsShown("friends_lb"));

    Play("tap fb_login_btn; outside login Ada Ash; wait 2");
    EXPECT_FALSE(IsShown("no_fb_connection"));
    EXPECT_GT(Rows("friends_lb").size(), 1u);
    EXPECT_THAT(Rows("friends_lb").back(), testing::EndsWith("Ada Ash user_bg"));

    // Only an entry with a social name counts as a friend: "Stranger" has none and is left out,
    // and "F" moves up to place 1 whatever its rank.
    Leaderboard::Entry friendly = Rival("F", 6);
    friendly.customParams.socialName = "F";
    Deliver({Rival("Stranger", 1), friendly, World().playerEntry});
    EXPECT_THAT(Rows("friends_lb"), ElementsAre("1 F even", "2 Ada Ash user_bg"));

    // The player is logged in by now, so the same button asks for the permission and not for
    // another login; the log must hold one of each.
    Play("outside friends refuse; tap fb_login_btn");
    EXPECT_TRUE(IsShown("no_fb_connection/login"));
    EXPECT_EQ(CountLogged("SocialService: permissions requested"), 1);
    EXPECT_EQ(CountLogged("SocialService: login requested"), 1);
    // Once the permission is given, the board opens without a further tap.
    Play("outside friends allow");
    EXPECT_TRUE(IsShown("friends_lb"));
}

TEST_F(LeaderboardTabTest, AChildWithoutARegionSeesOneBoardOfGeneratedNames) {
    Start();
    LeaderboardMgr::GetInstance().isRegionLeaderboardAllow = false;
    HostedProfile().SetNickName("Me");
    Play("outside privacy child; tap leaderboard_btn; wait 2");
    EXPECT_FALSE(IsShown("lb_local_btn"));
    EXPECT_FALSE(IsShown("lb_friends_btn"));

    Deliver({Rival("A", 1), World().playerEntry});
    // For a child, both the rival's and the player's names are the generated ones, even though the
    // nickname "Me" was set above.
    EXPECT_THAT(Rows("global_lb"), ElementsAre("1 gA odd", "2 " + Profile().GetGeneratedName() + " user_bg"));
}

}  // namespace
}  // namespace quartermile
