/*
 * Tests what the console prints and refuses, by feeding it typed lines or scripts through string
 * streams and reading the text it leaves. A Console is made for a single run, while the game
 * behind driver_ lives on, so the commands of a test build on one another and their order matters.
 * Play, DescribeScreen and Refusal reach the same game without the streams of the fixture. Tests
 * that change options_ call Start again, because SetUp has already started a game with the former
 * ones.
 */
#include "console/console.h"

#include <sstream>

#include "console/screen_text.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/engine/format.h"
#include "host/engine/wall_clock.h"
#include "host/services/build_constants.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/upgrades_helper.h"
#include "support/fuel.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Both streams are kept for the whole test and gather the output of successive consoles, so a test
// that runs several of them empties out_ in between.
class ConsoleTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    /// What a player at a terminal sees after typing `command`.
    std::string ScreenAfter(std::string_view command) {
        std::istringstream input{std::string(command)};
        out_.str("");
        Console(*driver_, out_, errors_).RunInput(input, true);
        // Drops what was printed ahead of the first prompt that begins a line, so that a match
        // cannot come from the screen as it was before the command. Were there no such prompt,
        // substr would throw and the test would fail.
        return out_.str().substr(out_.str().find("\n> "));
    }

    std::ostringstream out_;
    std::ostringstream errors_;
};

TEST_F(ConsoleTest, AScriptStopsAtItsFirstErrorAndNamesTheLine) {
    std::istringstream script("# a comment\npremium: dance\nfreemium: wait 1  # another\ntap nothing\nstatus\n");
    EXPECT_FALSE(Console(*driver_, out_, errors_).RunScript(script, "a.play"));
    EXPECT_EQ(errors_.str(), "a.play:4: no such widget: nothing\n");
    EXPECT_EQ(out_.str(), "");
}

// Unlike a script, input that is read line by line puts its errors among the output and goes on.
// The help after quit must stay unanswered.
TEST_F(ConsoleTest, StandardInputReadsOnAfterAnErrorUntilQuit) {
    std::istringstream input("dance\nstatus\nquit\nhelp\n");
    Console(*driver_, out_, errors_).RunInput(input, false);
    EXPECT_THAT(out_.str(), testing::StartsWith("error: unknown command \"dance\"; try help\n{\"state\":\"Lobby\""));
    EXPECT_THAT(out_.str(), Not(HasSubstr("run frames")));
}

TEST_F(ConsoleTest, QuitWithWordsAfterItIsRefusedByTheWordAsHelpIs) {
    std::istringstream input("quit now\nhelp me\nstatus\n");
    Console(*driver_, out_, errors_).RunInput(input, false);
    EXPECT_THAT(out_.str(), StartsWith("error: unexpected \"now\"\nerror: unexpected \"me\"\n{\"state\":\"Lobby\""));

    std::istringstream script("status\nquit now\nstatus\n");
    EXPECT_FALSE(Console(*driver_, out_, errors_).RunScript(script, "a.play"));
    EXPECT_EQ(errors_.str(), "a.play:2: unexpected \"now\"\n");
}

// One playthrough from the lobby to the opened chest, where each command starts from the screen
// that the last one left. The wait command is expected where time alone changes something, as
// during an animation, and is absent where the game stands still until a tap. The drive command
// belongs to the race alone.
TEST_F(ConsoleTest, AtATerminalEachScreenOffersWhatMovesItOn) {
    const auto drive = HasSubstr("\n    drive ");
    const auto wait = HasSubstr("\n    wait ");

    EXPECT_THAT(ScreenAfter("tap career_btn"), AllOf(HasSubstr("\n    tap race_btn "), Not(drive), Not(wait)));
    EXPECT_THAT(ScreenAfter("tap race_btn"), AllOf(drive, wait));
    EXPECT_THAT(ScreenAfter("wait 5"), AllOf(HasSubstr("== GamePlay"), drive, wait));
    const std::string afterTheLaunch = ScreenAfter("wait 5");
    // Text still finds the label by its id, so the widget is there; the summary has to leave it
    // out because it can no longer be seen.
    EXPECT_THAT(afterTheLaunch, Not(HasSubstr(Text("start_label")))) << "it has faded out";
    EXPECT_THAT(ScreenAfter("drive"), AllOf(HasSubstr("== RaceOutcomeTitle"), Not(drive), wait));
    EXPECT_THAT(ScreenAfter("until FinishPopUpCommon"), wait) << "the rows come in one by one";
    EXPECT_THAT(ScreenAfter("wait 10"), Not(wait)) << "all is in";
    EXPECT_THAT(ScreenAfter("tap forward_btn"), AllOf(HasSubstr("== ChestSceneLayout"), Not(wait)));
    EXPECT_THAT(ScreenAfter("wait 5"), AllOf(HasSubstr("\n    tap Sensor "), Not(wait))) << "it waits for a tap";
    EXPECT_THAT(ScreenAfter("tap Sensor"), wait) << "the chest opens";
    EXPECT_THAT(ScreenAfter("until ChestPrizePopUp"), wait) << "the cards come in one by one";
    EXPECT_THAT(ScreenAfter("wait 10"), Not(wait));
}

TEST_F(ConsoleTest, WhileTheGameWaitsForTheWorldTheScreenListsTheOutsideCommandThatAnswers) {
    // Refuses the friends once at login and then asks for them again from the leaderboard, which
    // brings up the request that the last two commands can end.
    constexpr const char* kAskFriends =
        "tap user_btn; tap fb_login_btn; outside login Ada; outside friends refuse; tap leaderboard_page_btn; wait 2;"
        "tap lb_friends_btn; tap fb_login_btn";
    // In each case the command `listed` must be missing at first, appear after `opens` and be gone
    // after `answers`. Where two cases share the same `opens`, they show that either answer ends
    // the wait.
    const struct {
        const char* opens;
        const char* listed;
        const char* answers;
    } cases[] = {
        {"tap user_btn; tap user_name_btn", "outside name TEXT", "tap cancel_btn"},
        {"tap user_btn; tap fb_login_btn", "outside login NAME", "outside login Ada"},
        {"tap user_btn; tap fb_login_btn", "outside login-fails", "outside login-fails"},
        {kAskFriends, "outside friends allow|refuse", "outside friends allow"},
        {kAskFriends, "outside friends allow|refuse", "outside login-revoked"},
        {"outside offline", "outside online", "outside online"},
        {"outside boards fail", "outside boards work", "outside boards work; wait 1"},
    };
    for (const auto& [opens, listed, answers] : cases) {
        // A new game for each case, so that a state such as being offline does not leak into the
        // next one.
        Start();
        // The line break and indent before the command and the space after it tie the match to a
        // whole entry of the command list, not to a mention elsewhere.
        const auto lists = HasSubstr(Format("\n    %s ", listed));
        EXPECT_THAT(DescribeScreen(), Not(lists)) << listed;
        Play(opens);
        EXPECT_THAT(DescribeScreen(), lists) << listed;
        Play(answers);
        EXPECT_THAT(DescribeScreen(), Not(lists)) << listed << " after " << answers;
    }
}

// Follows the name through its three stages: the keyboard is offered, the typed text stands in the
// field, and after ok_btn it is the caption of the profile's button. By then the keyboard must no
// longer be offered.
TEST_F(ConsoleTest, TheNamePopupListsTheKeyboardAndWhatIsTypedThereFillsItsField) {
    EXPECT_THAT(ScreenAfter("tap user_btn\ntap user_name_btn\n"),
                HasSubstr("\n    outside name TEXT  type TEXT on the device's keyboard\n"));
    EXPECT_THAT(ScreenAfter("outside name Ada Ash\n"),
                HasSubstr("\n  Type your name, in at most 20 characters. Ada Ash\n"));
    EXPECT_THAT(ScreenAfter("tap ok_btn\n"),
                AllOf(HasSubstr("\n    tap user_name_btn          Ada Ash\n"), Not(HasSubstr("outside name"))));
}

// Tells a mistyped name from a layout that is merely not there yet. The first two are refused
// without a frame being run, so the clock must read exactly the same afterwards. The third is a
// real layout, so the console waits out its 120 seconds first.
TEST_F(ConsoleTest, UntilANameThatNoLayoutHasIsRefusedAtOnce) {
    const auto now = [] { return WallClock::GetInstance().NowExactly(); };
    const double before = now();
    EXPECT_THAT(Refusal("until Nothing"), StartsWith("Nothing is no layout of the game; status names those shown ("));
    EXPECT_THAT(Refusal("until career"), StartsWith("career is no layout of the game; did you mean CareerLayout? ("));
    EXPECT_EQ(now(), before);
    EXPECT_THAT(Refusal("until CareerLayout"), HasSubstr("not shown within 120 s"));
    // The tolerance leaves room for the wait to end on a frame that does not fall exactly on 120
    // seconds.
    EXPECT_NEAR(now() - before, 120, 0.1) << "a layout of the game that is not shown is waited for";
}

TEST_F(ConsoleTest, AControlThatActsWhileHeldIsOfferedAsHoldThenRelease) {
    Play("tap career_btn; tap race_btn; tap skip_btn");
    // A function and not a stored string, since the screen has to be read anew after each command.
    const auto offers = [] { return DescribeScreen(); };
    EXPECT_THAT(offers(), AllOf(HasSubstr("\n    hold acceleration_btn "), Not(HasSubstr("tap acceleration_btn")),
                                HasSubstr("\n    tap pause_btn ")));
    // Holding outlasts the command, so the offer changes from hold to release until the control is
    // let go.
    Play("hold acceleration_btn");
    EXPECT_THAT(offers(), AllOf(HasSubstr("\n    release acceleration_btn "), Not(HasSubstr("hold acceleration_btn"))));
    Play("release acceleration_btn");
    // A tap on such a control is answered with the three commands to use instead, while an
    // ordinary button beside it takes the tap silently.
    EXPECT_EQ(Play("tap acceleration_btn"),
              "acceleration_btn acts while it is held: hold acceleration_btn, wait, then release acceleration_btn\n");
    EXPECT_EQ(Play("tap pause_btn"), "");
}

// With the tutorials on, the first drive stops at a lesson that waits for continue_btn. Riding
// cannot move the race on there, so drive has to vanish from the list and come back once the
// lesson is closed.
TEST_F(ConsoleTest, DriveIsOfferedOnlyWhereRidingMovesTheRaceOn) {
    options_.skipTutorials = false;
    Start();
    const auto drive = HasSubstr("\n    drive ");
    EXPECT_THAT(DescribeScreen(), drive);
    Play("drive");
    EXPECT_THAT(DescribeScreen(), AllOf(HasSubstr("\n    tap continue_btn "), Not(drive)))
        << "the lesson holds the race";
    Play("tap continue_btn");
    EXPECT_THAT(DescribeScreen(), drive);
}

TEST_F(ConsoleTest, ACardIsCaptionedByItsPartRarityAndCount) {
    // Wins a race and opens its chest, which yields the cards that are checked below. The wait of
    // 10 seconds lets all of them come in.
    Play("tap career_btn; tap race_btn; drive; until FinishPopUpCommon; tap forward_btn; tap Sensor");
    Play("until ChestPrizePopUp; wait 10");
    EXPECT_THAT(Play("taps"), AllOf(HasSubstr("/card_btn\tNitro: Common card x3\n"),
                                    HasSubstr("/card_btn\tWheels: Common card x1\n")));
    // A separator after the count would mean that it had been read as a piece of its own.
    EXPECT_THAT(DescribeScreen(), Not(HasSubstr("x3 |"))) << "the count goes with its card";

    Play("tap garage_btn; tap upgrade_available_btn");
    EXPECT_THAT(Play("taps"), HasSubstr("/card_btn\tEngine: Common card\n")) << "a part's card shows no count here";
}

TEST_F(ConsoleTest, ABikesOwnCardIsCaptionedWithItsBike) {
    // The last bike of the data is taken and its name is looked up, so the test does not depend on
    // which bikes there are.
    const BikeId bike = GameData::GetInstance().GetBikes().back().bikeId;
    HostedProfile().AddBikeUpgradeCards({upgrades::Subsystem::Body, Card::Rarity::BikeSpecific, bike, 2});
    Play("tap inventory_btn");
    const std::string name = GameData::GetInstance().GetBikeDisplayForBikeId(bike).fullName;
    EXPECT_THAT(Play("taps"), HasSubstr("card_btn\tBody: Legendary card " + name + " x2\n"));
}

TEST_F(ConsoleTest, ASummaryKeepsEachRowOfTheScreenOnALine) {
    // Answers with the whole line of the screen that holds `text`, or with an empty string if
    // there is none, which then fails the comparison with a readable message.
    const auto lineWith = [](std::string_view text) {
        const std::string screen = DescribeScreen();
        const std::size_t at = screen.find(text);
        if (at == std::string::npos) return std::string();
        // On the first line rfind finds no break and gives npos, and adding 1 to that wraps round
        // to 0, the start of the screen.
        const std::size_t start = screen.rfind('\n', at) + 1;
        return screen.substr(start, screen.find('\n', at) - start);
    };
    EXPECT_THAT(lineWith("Multiplayer"), HasSubstr(" | Multiplayer (closed) | Events (closed) | "))
        << "two buttons side by side are two pieces";
    Play("tap career_btn");
    EXPECT_EQ(lineWith("LADDER 0/10"), "  Harbour Nights | LADDER 0/10 30 Easy 300 coins Chest")
        << "a button is one piece";
    Play("tap race_btn; drive; until FinishPopUpCommon; wait 10");
    EXPECT_EQ(lineWith("Race won"), "  Race won 300");
    EXPECT_EQ(lineWith("Total coins"), "  Total coins 395 Prestige 40");

    Play("tap garage_btn");
    EXPECT_THAT(lineWith("Fully upgraded"), HasSubstr(" | Fuel 9/10 ")) << "the parts of a fraction are one";
    Play("tap Sensor; tap upgrade_available_btn");
    // The 3/2 is three cards where two are needed, and +4 is the gain in rating. The engine below
    // would gain more, +5, but has 0/2 cards. It cannot be upgraded now, so the mark goes to the
    // nitro, by the rule in UpgradesLayout::Update.
    EXPECT_EQ(lineWith("NITRO"), "  NITRO 0/6 | Nitro, hp 6 8 | 3/2 +4 Recommended");
    EXPECT_EQ(lineWith("ENGINE"), "  ENGINE 0/6 | Power, hp 30 32 | 0/2 +5");
}

// The fraction rule joins "0", "/" and "10" into 0/10. A player's name may hold a slash as well,
// next to a number in the leaderboard's row: the score 600 follows "Ada/", and the place 1 comes
// before "/Ada". Neither may be drawn into the name.
TEST_F(ConsoleTest, ASlashJoinsOnlyNumbersIntoAFraction) {
    Play("tap user_btn; tap user_name_btn; outside name Ada/; tap ok_btn; tap leaderboard_page_btn; wait 2");
    EXPECT_THAT(DescribeScreen(), HasSubstr(" Ada/ 600 ")) << "a name that ends in a slash";
    Play("tap profile_page_btn; tap user_name_btn; outside name /Ada; tap ok_btn; tap leaderboard_page_btn; wait 2");
    EXPECT_THAT(DescribeScreen(), HasSubstr(" 1 /Ada ")) << "a name that begins with one";
}

TEST_F(ConsoleTest, TheTopBarNamesEachOfItsOwnScreensOnce) {
    // Read once in the lobby, before the loop leaves it, as the garage's title and its button both
    // repeat the bike's name and rating.
    const std::string bike = Text("current_bike_name") + " " + Text("current_bike_rating");
    const struct {
        const char* button;
        std::string title;
        std::string caption;
    } cases[] = {
        {"settings_btn", "Settings", "Settings"},
        {"user_btn", "PROFILE", "Profile"},
        {"top_bar_garage_btn", "GARAGE " + bike, "Garage " + bike},
    };
    for (const auto& [button, title, caption] : cases) {
        Play(Format("tap %s", button));
        EXPECT_THAT(DescribeScreen(), HasSubstr("\n== TopBar\n  " + title + " | Level 1 0/100 | "));
        // Going back returns to the screen on which the three buttons are found, so the next case
        // starts where this one did.
        EXPECT_THAT(Play("back; taps"), HasSubstr(Format("%s\t%s\n", button, caption)));
    }
}

// The line break right after the version shows that no separator or space trails behind it.
TEST_F(ConsoleTest, ALineOfAListEndsWithItsLastWord) {
    Play("tap settings_btn; tap about_btn; tap credits_btn");
    EXPECT_THAT(DescribeScreen(), HasSubstr(Format("\n  Version %s\n", Build().GAME_VERSION)));
}

// Two hints of the tutorial are on show at once. They must stand on lines of their own, since
// joined by a space they would read as one instruction.
TEST_F(ConsoleTest, TwoMessagesSideBySideAreNotReadAsOne) {
    options_.skipTutorials = false;
    Start();
    Play("drive; tap continue_btn; drive; until FinishPopUpCommon; wait 10; tap forward_btn; tap Sensor");
    Play("until ChestPrizePopUp; wait 10; tap garage_btn; tap upgrade_btn");
    EXPECT_THAT(DescribeScreen(), HasSubstr("\n  You have the cards to fit nitro. Tap every UPGRADE you can.\n"
                                            "  Nitro is fitted. Tap RACES and try it out!\n"));
}

// Adds nine rows of its own to the lobby, too many for one line, and checks where the summary
// breaks them.
TEST_F(ConsoleTest, ALongRowStaysWholeAndLinesBreakOnlyBetweenRows) {
    const auto rowOf = [](std::initializer_list<std::string_view> words) {
        const auto row = std::make_shared<RowBox>();
        for (const std::string_view word : words) {
            const auto label = std::make_shared<TextLabel>();
            label->SetText(word);
            row->AddChild(label);
        }
        return row;
    };
    const auto column = std::make_shared<Widget>();
    column->AddChild(rowOf({"Tail", "end"}));
    for (int row = 0; row < 8; ++row) column->AddChild(rowOf({"Power,", "hp", "1234", "5678", "Recommended"}));
    // Hung beside a button of the lobby, so that the rows belong to a screen that is on show.
    Get("career_btn")->GetParent()->AddChild(column);

    const std::string screen = DescribeScreen();
    std::size_t rows = 0;
    for (std::size_t at = screen.find("Power,"); at != std::string::npos; at = screen.find("Power,", at + 1)) {
        // 31 is the length of the whole row when its five words are joined by single spaces, so a
        // break or a separator inside it would show up here.
        EXPECT_EQ(screen.substr(at, 31), "Power, hp 1234 5678 Recommended") << screen;
        // The three characters before a row tell how it was placed: a line break with the indent,
        // or the separator after another row. The row "Tail end" comes first, so there are always
        // three characters to look at.
        const bool beginsALine = screen.compare(at - 3, 3, "\n  ") == 0;
        EXPECT_TRUE(beginsALine || screen.compare(at - 3, 3, " | ") == 0) << screen;
        ++rows;
    }
    EXPECT_EQ(rows, 8u);
    // Short rows may share a line, so the first of the eight is joined to the row before it.
    EXPECT_THAT(screen, HasSubstr("Tail end | Power,"));
}

TEST_F(ConsoleTest, ARaceAtATerminalShowsHowFarEachRacerHasComeAndTheNitroLeft) {
    // Raises the nitro before the race begins, as the bar checked below belongs to it.
    Profile().UpgradeBikeSubsystem(Session().playerBikeId, upgrades::Subsystem::Nitro);
    const auto screenAfter = [&](const char* command) {
        std::istringstream input(command);
        out_.str("");
        Console(*driver_, out_, errors_).RunInput(input, true);
        return out_.str().substr(out_.str().find("\n> "));
    };
    Play("tap career_btn; tap race_btn");
    const std::string waiting = screenAfter("tap skip_btn");
    EXPECT_THAT(waiting, HasSubstr("\n  You 0% | Rival 0% | 1500 RPM"));
    EXPECT_THAT(waiting, HasSubstr(" km/h | Nitro 100%\n")) << "the button that is not yet a command, with its bar";
    Play("hold acceleration_btn; wait 2.8; release acceleration_btn; wait 3; tap shift_up_btn; tap nitro_btn");
    const std::string racing = screenAfter("wait 1");
    // The pattern takes 1% to 99%, so both racers must have left the start and neither may have
    // finished.
    EXPECT_THAT(racing, testing::ContainsRegex("\n  You [1-9][0-9]?% \\| Rival [1-9][0-9]?% \\| "));
    // Two digits at most, which rules out the 100% that was shown before the start.
    EXPECT_THAT(racing, testing::ContainsRegex(" \\| Nitro [0-9]?[0-9]%\n")) << "some of it is burnt";
}

// The power bar stands next to 30, which does not say how full it is, so percentages are added.
// The level bar stands next to 0/100 and the sound bar next to its slider's 100, so neither gets a
// percentage of its own.
TEST_F(ConsoleTest, ABarShowsWhereNoTextBesideSaysHowFullItIs) {
    options_.constants.SetFreemium(true);
    Start();
    Play("tap garage_btn; tap bike_info_btn");
    EXPECT_THAT(DescribeScreen(), testing::ContainsRegex("\\| Power 30 Fully upgraded [0-9]+% Now [0-9]+%"))
        << "a number beside a bar is an amount, not how full it is";
    EXPECT_THAT(DescribeScreen(), HasSubstr("| Level 1 0/100 |"));
    Play("tap settings_btn");
    EXPECT_THAT(DescribeScreen(), HasSubstr("| Sound | 100 | Music | 100 |")) << "the slider tells it";
}

// The cases lie on both sides of the rounding: 12.6 goes up to 13, 99.4 down to 99 and 99.6 up to
// 100. The bar and the slider must show the same figure.
TEST_F(ConsoleTest, ABarOrASliderShowsHowFullItIsToTheNearestPercent) {
    Play("tap settings_btn");
    const std::pair<const char*, const char*> cases[] = {{"0.126", "13%"}, {"0.994", "99%"}, {"0.996", "100%"}};
    for (const auto& [value, shown] : cases) {
        Play(Format("slide sound_volume/volume_slider %s", value));
        // The rows of the other volumes stand at 100%.
        const std::string widgets = Play("show");
        // Cuts out the text from the sound row up to the music row, which therefore has to come
        // later in the listing.
        const std::size_t row = widgets.find("sound_volume\n");
        const std::string soundRow = widgets.substr(row, widgets.find("music_volume\n") - row);
        EXPECT_THAT(soundRow, AllOf(HasSubstr(Format(" volume_progress %s\n", shown)),
                                    HasSubstr(Format(" [volume_slider] %s\n", shown))))
            << soundRow;
    }
}

TEST_F(ConsoleTest, AnAmountIsNamedByTheCurrencyThatItsIconShows) {
    // Both switches have to be set before Start, which makes the game that the test plays.
    options_.constants.SetFreemium(true);
    countsDailyTasks_ = true;
    Start();
    Play("tap career_btn");
    EXPECT_THAT(DescribeScreen(), HasSubstr("| Reward 300 coins 1 Chest |")) << "a picture that follows its amount";
    Play("tap race_btn; tap skip_btn; tap pause_btn");
    EXPECT_THAT(Play("taps"), HasSubstr("\nreplay_btn\tRestart 1 fuel\n")) << "a label's own icon";

    Play("restart");
    EmptyTank();
    Play("tap tearing_btn");
    // Taken from the game's data, so that a change of the price does not break the test.
    const int cost = Gasoline().GetBaseInfo(Session().playerBikeId).refuelFullCost;
    EXPECT_THAT(DescribeScreen(), HasSubstr(Format("\n    tap start_refuel_btn  REFUEL %d coins\n", cost)));
    Play("tap close_btn; tap daily_tasks_btn2; tap calendar_btn");
    EXPECT_THAT(DescribeScreen(), HasSubstr("\n  Day 1 250 coins To come\n  Day 2 3 gold To come\n"))
        << "a picture that comes before its amount";
    EXPECT_THAT(DescribeScreen(), HasSubstr("\n  Day 3 chest To come\n")) << "a picture that no text names";
}

// The sign of a gift is told in words: 5 is "Added: 5 gold" and -100 is "Taken back: 100 coins",
// without a minus. The first popup is closed and given a second to go before the next gift comes.
TEST_F(ConsoleTest, AnAmountOfAGiftAnAchievementOrTheComboSaysWhatItCounts) {
    options_.constants.SetFreemium(true);
    countsDailyTasks_ = true;
    Start();
    Play("outside gift hard 5 For you");
    EXPECT_THAT(DescribeScreen(), HasSubstr(" Added: 5 gold\n"));
    Play("tap ok_btn; wait 1; outside gift soft -100 Sorry");
    EXPECT_THAT(DescribeScreen(), HasSubstr(" Taken back: 100 coins\n"));
    Play("tap ok_btn; wait 1; tap user_btn; tap achievements_page_btn");
    EXPECT_THAT(DescribeScreen(), HasSubstr(" Own bikes 1/2 300 coins In progress\n"));
    Play("back; tap daily_tasks_btn2");
    const std::string bike = Text("super_task/bike_name");
    EXPECT_THAT(DescribeScreen(), HasSubstr(" Complete all three daily tasks " + bike + " 1 blueprint |"));
}

// Both words of such a switch are always on the screen, so the text alone would not tell its
// state. The test taps the two switches and expects the mark to move to the other word.
TEST_F(ConsoleTest, ASwitchBetweenTwoWordsSaysWhichIsChosen) {
    options_.constants.SetFreemium(true);
    Start();
    Play("tap settings_btn");
    EXPECT_THAT(DescribeScreen(),
                AllOf(HasSubstr(" Speed unit km/h (chosen) mph\n"), HasSubstr("\n  Notifications Off On (chosen) | ")));
    Play("tap speed_switch; tap notification_switch");
    EXPECT_THAT(DescribeScreen(),
                AllOf(HasSubstr(" Speed unit km/h mph (chosen)\n"), HasSubstr("\n  Notifications Off (chosen) On | ")));
}

/// What a player reads at a terminal, in each edition.
using ConsoleEditionTest = EditionTest;
IN_BOTH_EDITIONS(ConsoleEditionTest);

TEST_P(ConsoleEditionTest, EveryPriceNamesItsCurrency) {
    Start();
    // Boxes and new offers are paid in gold in the freemium edition and in coins in the premium one.
    const std::string paid = IsFreemium() ? "gold" : "coins";
    EXPECT_THAT(Play("tap shop_chests_btn; taps"), ContainsRegex("\nshop_item_[0-9]+/buy_btn\tBuy [0-9,]+ " + paid));

    Play("restart");
    const upgrades::Subsystem engine = upgrades::Subsystem::Engine;
    const upgrades::UpgradePrice price = UpgradesHelper::GetInstance().GetSubsystemUpgradePrice(engine);
    // Hands over just the cards that the price asks for, so that the row has an upgrade button
    // with its price in coins.
    Profile().AddBikeUpgradeCards(GetRequiredCards(price, engine, Session().playerBikeId));
    Play("tap top_bar_garage_btn; tap upgrade_available_btn");
    // The entry may be the first of the list, with no line break before it, hence the alternative
    // at the start of the pattern.
    EXPECT_THAT(Play("taps"), ContainsRegex("(^|\n)upgrade_btn\tUPGRADE [0-9,]+ coins\n"));

    // The premium market opens only after some ladder wins.
    HostedProfile().SetSeasonTally(0, {.ladderWins = 8});
    GameLogic::EmitTrigger("Trigger.ToBlackMarket");
    const std::string market = Play("wait 0.1; taps");
    EXPECT_THAT(market, ContainsRegex("\nrefresh_btn\tRefresh for [0-9]+ " + paid + "\n"));
    // The button and its words depend on whether the player has enough tokens, and the pattern
    // accepts both, since the price must name its currency either way.
    EXPECT_THAT(market, ContainsRegex("\n1/buy_card_btn_o(n|ff)\t(Buy for|Too dear:) [0-9]+ tokens\n"));
    EXPECT_THAT(market, ContainsRegex("/card_btn\t.* Sell for [0-9]+ tokens\n"));
    EXPECT_THAT(Play("tap refresh_btn; taps"), ContainsRegex("(^|\n)refresh_popup_btn\tRefresh for [0-9]+ " + paid));
    EXPECT_THAT(Play("back; tap grid/0/card_btn; taps"), ContainsRegex("(^|\n)sell_btn\tSell for [0-9]+ tokens\n"));
}

// Prints the same lesson twice, with unlimited width and with 50 columns, and compares the two.
// Breaking lines may move words but must not lose, add or reorder them.
TEST_F(ConsoleTest, ANarrowTerminalGetsLinesThatFitItBrokenBetweenWords) {
    options_.skipTutorials = false;
    Start();
    const auto screenAt = [&](std::size_t columns) {
        std::istringstream input("drive\n");
        out_.str("");
        // The drive before has moved the game on, so both runs start from a restarted one to print
        // the same screen.
        Play("restart");
        Console(*driver_, out_, errors_, false, [=] { return columns; }).RunInput(input, true);
        return out_.str();
    };
    const auto wordsOf = [](const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            // The separators are left out of the comparison, as one of them disappears wherever a
            // line is broken between two pieces.
            if (word != "|") words.push_back(word);
        }
        return words;
    };
    const std::string wide = screenAt(kUnmeasuredColumns);
    const std::string narrow = screenAt(50);
    EXPECT_EQ(wordsOf(narrow), wordsOf(wide)) << narrow;
    std::istringstream lines(narrow);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 50u) << line;
    EXPECT_THAT(wide, HasSubstr("\n  Hold THROTTLE to rev the engine until the needle is in the green zone.\n"));
    EXPECT_THAT(narrow, HasSubstr("\n  Hold THROTTLE to rev the engine until the needle\n  is in the green zone.\n"));
    EXPECT_THAT(narrow, HasSubstr("\n    drive                  ride the race well; or\n"
                                  "                           ride it yourself with\n"));
}

// The screen's indent is 2. "Alpha Bravo" is 11 wide, the separator 3 and "Charlie Delta Echo" 18,
// which makes 32. With 31 left the two pieces part. "Charlie Delta" is 13 wide, so at 12 the
// second piece breaks after its first word instead.
TEST_F(ConsoleTest, ALineTakesAllTheColumnsThatItMayAndNoMore) {
    const auto row = [](std::string_view text) {
        const auto box = std::make_shared<RowBox>();
        const auto label = std::make_shared<TextLabel>();
        label->SetText(text);
        box->AddChild(label);
        return box;
    };
    const auto list = std::make_shared<ScrollBox>();
    const auto rows = std::make_shared<Widget>();
    rows->AddChild(row("Alpha Bravo"));
    rows->AddChild(row("Charlie Delta Echo"));
    list->AddChild(rows);
    // Put under the parent of a lobby button, so that status describes it with the rest of the
    // screen.
    Get("career_btn")->GetParent()->AddChild(list);

    // Two pieces joined, or a piece broken, just as wide as the columns, and then one column fewer.
    const std::pair<std::size_t, std::string_view> cases[] = {
        {2 + 32, "\n  Alpha Bravo | Charlie Delta Echo\n"},
        {2 + 31, "\n  Alpha Bravo\n  Charlie Delta Echo\n"},
        {2 + 13, "\n  Alpha Bravo\n  Charlie Delta\n  Echo\n"},
        {2 + 12, "\n  Alpha Bravo\n  Charlie\n  Delta Echo\n"},
    };
    for (const auto& [columns, lines] : cases) {
        std::istringstream input("status\n");
        out_.str("");
        Console(*driver_, out_, errors_, false, [=] { return columns; }).RunInput(input, true);
        EXPECT_THAT(out_.str(), HasSubstr(lines)) << columns;
    }
}

// The error is 55 characters long and the notice 37, so at those widths both stay on one line.
// With one column fewer the last word moves down, and it starts at the left edge, for messages
// have no indent.
TEST_F(ConsoleTest, WhatIsToldTakesAllTheColumnsThatItMayAndNoMore) {
    // An error and a notice, just as wide as the columns, and then one column fewer.
    const struct {
        const char* command;
        std::size_t columns;
        std::string_view told;
    } cases[] = {
        {"wait a", 55, "error: SECONDS must be a number from 0 to 3600, not \"a\"\n"},
        {"wait a", 54, "error: SECONDS must be a number from 0 to 3600, not\n\"a\"\n"},
        {"back", 37, "notice: You cannot go back from here.\n"},
        {"back", 36, "notice: You cannot go back from\nhere.\n"},
    };
    for (const auto& [command, columns, told] : cases) {
        std::istringstream input(std::string(command) + "\n");
        out_.str("");
        Console(*driver_, out_, errors_, false, [=] { return columns; }).RunInput(input, false);
        EXPECT_EQ(out_.str(), told) << columns;
    }
}

// The help's second column begins at 34. Of 60 columns that leaves 26, more than a third, so the
// next line hangs under it; of 45 it leaves 11, less than 15, so the text goes on at the left
// edge. The tap's caption begins at 28: 45 columns leave it 17, enough to hang, whereas 36 leave
// 8, which is less than 12.
TEST_F(ConsoleTest, ATablesBrokenLinesHangUnderItsSecondColumnWhereThatLeavesThemAThirdOfTheLine) {
    const std::pair<std::size_t, std::string_view> cases[] = {
        {60,
         "\ndrive [well|badly]                ride the race to the\n"
         "                                  finish, or until a lesson\n"},
        {45, "\ndrive [well|badly]                ride the\nrace to the finish, or until a lesson waits\n"},
        // The taps listed under the screen, a table too.
        {45, "\n    tap top_bar_garage_btn  Garage Orvane\n                            Pipit 250 100\n"},
        {36, "\n    tap leaderboard_btn\n    Leaderboard\n"},
    };
    for (const auto& [columns, lines] : cases) {
        std::istringstream input("help\n");
        out_.str("");
        Console(*driver_, out_, errors_, true, [=] { return columns; }).RunInput(input, false);
        EXPECT_THAT(out_.str(), HasSubstr(lines)) << columns;
        std::istringstream told(out_.str());
        // Whichever way the text is broken, no line may be wider than the terminal.
        for (std::string line; std::getline(told, line);) EXPECT_LE(line.size(), columns) << line;
    }
}

// Input that ends without quit leaves the cursor behind a prompt. The break that is printed then
// lets whatever comes next in the terminal begin on a line of its own, both after a command and
// when nothing was typed at all.
TEST_F(ConsoleTest, LeavingAtATerminalEndsTheLastLine) {
    for (const char* input : {"", "status\n"}) {
        std::istringstream typed(input);
        out_.str("");
        Console(*driver_, out_, errors_).RunInput(typed, true);
        EXPECT_TRUE(out_.str().ends_with("> \n")) << input;
    }
}

// Printed raw, such characters could clear the terminal or rename its window. The error must
// therefore show them as readable escapes, in a session and in a script alike.
TEST_F(ConsoleTest, WhatCannotBeTakenIsEchoedWithItsControlCharactersEscaped) {
    std::istringstream input("tap \x1b[2J\x07\nwait \x1b]0;x\n");
    Console(*driver_, out_, errors_).RunInput(input, false);
    EXPECT_EQ(out_.str(),
              "error: no such widget: \\x1b[2J\\x07\n"
              "error: SECONDS must be a number from 0 to 3600, not \"\\x1b]0;x\"\n");

    std::istringstream script("\x1b[31mdance\n");
    EXPECT_FALSE(Console(*driver_, out_, errors_).RunScript(script, "a.play"));
    EXPECT_EQ(errors_.str(), "a.play:1: unknown command \"\\x1b[31mdance\"; try help\n");

    // Past a NUL too, and the controls that UTF-8 writes in two bytes; a line read is echoed escaped as well.
    using namespace std::string_literals;
    // The suffix makes a std::string of the literal's full length; as a plain C string it would
    // end at the NUL. The literal is split after \x9b because a hexadecimal escape takes in all
    // the digits that follow, and would swallow the 2.
    std::istringstream odd(
        "tap \0\xc2\x9b"
        "2J career_btn\n"s);
    out_.str("");
    Console(*driver_, out_, errors_, true).RunInput(odd, false);
    EXPECT_THAT(out_.str(), HasSubstr("\n> tap \\x00\\xc2\\x9b2J career_btn\n"
                                      "error: no such widget: \\x00\\xc2\\x9b2J career_btn\n"));
}

// Bytes that form no valid character are escaped one by one, as are controls, and everything else
// passes unchanged. The last case has characters of two, three and four bytes and must come back
// as it went in. The echo of the line and the error that quotes it have to agree.
TEST_F(ConsoleTest, WhatIsEchoedIsValidUtf8WithEveryControlEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"\x9b[2J", "\\x9b[2J"},                       // C1 in one byte
        {"\x7f|\x1b", "\\x7f|\\x1b"},                  // DEL and C0
        {"\xff|\xc0\x80", "\\xff|\\xc0\\x80"},         // no UTF-8 at all, and NUL written too long
        {"\xc2\x9f|\xc2\xa0", "\\xc2\\x9f|\xc2\xa0"},  // the last C1 in two bytes, and the next character
        {"\xe2\x82|", "\\xe2\\x82|"},                  // a character cut short
        {"\xe0\x9f\xbf", "\\xe0\\x9f\\xbf"},           // U+07FF written too long
        {"\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf"},  // U+FFFF written too long
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x8d", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x8d"},
    };
    for (const auto& [typed, echoed] : cases) {
        std::istringstream input("tap " + typed + "\n");
        out_.str("");
        Console(*driver_, out_, errors_, true).RunInput(input, false);
        EXPECT_THAT(out_.str(), HasSubstr("\n> tap " + echoed + "\nerror: no such widget: " + echoed + "\n")) << echoed;
    }
}

// The limit counts the whole echoed line, so "tap " uses up 4 of the 200 characters and leaves 196
// of the path. The error quotes the path alone and shows 200. The totals differ by the same 4: 5
// << 20 is 5242880, and the line is 5242884 long.
TEST_F(ConsoleTest, AnEchoPast200CharactersIsCutAndSaysHowLongTheWholeWas) {
    const auto echoOf = [&](const std::string& path) {
        std::istringstream line("tap " + path + "\n");
        out_.str("");
        Console(*driver_, out_, errors_, true).RunInput(line, false);
        // Starts at the prompt, without the line break in front of it.
        return out_.str().substr(out_.str().find("\n> ") + 1);
    };
    EXPECT_EQ(echoOf(std::string(5 << 20, 'a')), "> tap " + std::string(196, 'a') +
                                                     "... (5242884 characters in all)\nerror: no such widget: " +
                                                     std::string(200, 'a') + "... (5242880 characters in all)\n");

    // A character is counted as one however many bytes it takes, and whatever its escape.
    std::string accents;
    // 196 accented letters and "tap " make exactly 200 characters, which are shown whole although
    // they take 396 bytes. One more letter makes 201 and brings the cut.
    for (int count = 0; count < 196; ++count) accents += "\xc3\xa9";
    EXPECT_THAT(echoOf(accents), testing::StartsWith("> tap " + accents + "\n"));
    EXPECT_THAT(echoOf(accents + "\xc3\xa9"),
                testing::StartsWith("> tap " + accents + "... (201 characters in all)\n"));
    std::string escapes;
    for (int count = 0; count < 196; ++count) escapes += "\\x01";
    EXPECT_THAT(echoOf(std::string(196, '\x01')), testing::StartsWith("> tap " + escapes + "\n"));
    // Nor does a cut part an escape from what it escapes.
    const std::pair<std::string, std::string> lasts[] = {{"\\#", "\\#"}, {"\x01", "\\x01"}, {"\xc2\x9b", "\\xc2\\x9b"}};
    // The item under test is the 200th character, after "tap " and 195 letters, and the "b" behind
    // it forces the cut. It must be shown complete, even where it is written as eight characters.
    for (const auto& [last, shown] : lasts) {
        EXPECT_THAT(echoOf(std::string(195, 'a') + last + "b"),
                    testing::StartsWith("> tap " + std::string(195, 'a') + shown + "... (201 characters in all)\n"));
    }

    // Every error that quotes what was typed cuts it alike.
    const std::string word(1000, 'b');
    const std::string cut = std::string(200, 'b') + "... (1000 characters in all)";
    // The last line has no line break at its end and must be carried out all the same.
    std::istringstream input("wait " + word + "\nback " + word + "\ndrive " + word + "\n" + word);
    out_.str("");
    Console(*driver_, out_, errors_).RunInput(input, false);
    EXPECT_EQ(out_.str(), "error: SECONDS must be a number from 0 to 3600, not \"" + cut + "\"\nerror: unexpected \"" +
                              cut + "\"\nerror: say well or badly, not \"" + cut + "\"\nerror: unknown command \"" +
                              cut + "\"; try help\n");
}

// The name holds controls of one and two bytes and a stray byte. Both the summary and the list of
// widgets have to print it escaped, and the search at the end makes sure that neither raw byte got
// through anywhere.
TEST_F(ConsoleTest, ATypedNameIsPrintedEscapedOnTheScreen) {
    Play("tap user_btn; tap user_name_btn");
    std::istringstream input("outside name Ada\x1b[31m\xc2\x9bJ\x9bK\nshow\n");
    Console(*driver_, out_, errors_, true).RunInput(input, false);
    const std::string escaped = "Ada\\x1b[31m\\xc2\\x9bJ\\x9bK";
    EXPECT_THAT(out_.str(),
                AllOf(HasSubstr("characters. " + escaped + " OK\n"), HasSubstr("name_field \"" + escaped + "\"")));
    EXPECT_EQ(out_.str().find_first_of("\x1b\x9b"), std::string::npos);
}

// The version label ends in a line break of its own. That is part of the game's text, so it is
// printed as a break and not as an escape, unlike the controls in a name.
TEST_F(ConsoleTest, ALabelKeepsItsOwnLineBreaks) {
    Play("tap settings_btn; tap about_btn; tap credits_btn");
    EXPECT_THAT(DescribeScreen(), AllOf(HasSubstr("\n  Version 1.0.0"), Not(HasSubstr("\\x"))));
    EXPECT_THAT(DescribeWidgets(), HasSubstr("child_version \"Version 1.0.0\n\""));
}

// A backslash counts as an escape only before a hash or another backslash. In the third case the
// first backslash escapes the second, so the hash is free to begin a comment and the name is A\.
// In the fourth the one before b stands for itself, and so does the one at the very end in the
// fifth. The echo doubles such a backslash, so that it reads the same when typed again.
TEST_F(ConsoleTest, AHashBeginsACommentUnlessABackslashWritesIt) {
    Play("tap user_btn");
    // The echo reads as the line would be typed, so that it names the same when it is typed again.
    const struct {
        const char* typed;
        const char* name;
        const char* echoed;
    } cases[] = {
        {"A#1", "A", "A"},
        {R"(A\#1  # the name holds a hash)", "A#1", R"(A\#1)"},
        {R"(A\\#1)", R"(A\)", R"(A\\)"},
        {R"(A\b\\\#)", R"(A\b\#)", R"(A\\b\\\#)"},
        {R"(A\)", R"(A\)", R"(A\\)"},
    };
    for (const auto& [typed, name, echoed] : cases) {
        std::istringstream input(Format("tap user_name_btn\noutside name %s\ntap ok_btn\n", typed));
        out_.str("");
        Console(*driver_, out_, errors_, true).RunInput(input, false);
        EXPECT_EQ(Profile().GetNickName(), name) << typed;
        EXPECT_THAT(out_.str(), AllOf(HasSubstr(Format("\n> outside name %s\n", echoed)), Not(HasSubstr("error:"))))
            << typed;
    }
    // A line may be part of a longer text, as a command is of a test's list: what follows it is not read.
    constexpr std::string_view kLines = "wait 1\\#\n";
    // The view ends with the backslash, although the hash lies right behind it in memory, so the
    // backslash must come back as the last character.
    EXPECT_EQ(CommandOf(kLines.substr(0, kLines.find('#')), true), "wait 1\\");
}

// Among the numbers, -1 lies below the range, and nan is a value that common number parsers
// accept, so both need a refusal of their own.
TEST_F(ConsoleTest, BadArgumentsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap", "PATH is missing"},          {"wait soon", "must be a number"},
        {"wait -1", "must be a number"},     {"wait nan", "must be a number"},
        {"back now", "unexpected \"now\""},  {"outside rain", "unknown command"},
        {"release career_btn", "not held"},  {"slide career_btn 1", "not a slider"},
        {"tap user_level", "not a control"}, {"until Nowhere", "no layout of the game"},
    };
    for (const auto& [command, reason] : cases) EXPECT_THAT(Refusal(command), HasSubstr(reason)) << command;
}

// The states are added one on top of another and none is taken back, so the test also fixes which
// reason is told first: hidden before disabled, and disabled before read-only.
TEST_F(ConsoleTest, ATapThatNoFingerCouldMakeSaysWhy) {
    const ButtonPtr button = Get<ButtonBox>("career_btn");
    button->SetReadonly(true);
    EXPECT_THAT(Refusal("tap career_btn"), HasSubstr("read-only"));
    button->SetEnabled(false);
    EXPECT_THAT(Refusal("tap career_btn"), HasSubstr("disabled"));
    button->SetVisible(false);
    EXPECT_THAT(Refusal("tap career_btn"), HasSubstr("hidden"));
    // A hidden control is left out of both lists, so its name is never offered.
    EXPECT_THAT(Play("taps; show"), Not(HasSubstr("career_btn")));
}

// The two buttons share the id "twin" and differ only in the box around them. The bare id is
// refused with both paths named, and either path can then be typed as it was printed.
TEST_F(ConsoleTest, NamesakesAreToldApartByTheirAncestors) {
    const WidgetPtr parent = Get("career_btn")->GetParent();
    for (const char* id : {"left", "right"}) {
        const auto box = std::make_shared<Widget>(id);
        box->AddChild(std::make_shared<ButtonBox>("twin"));
        parent->AddChild(box);
    }
    // Listens on the common parent, so a release of either twin would be recorded, and the count
    // below shows that one button alone was tapped.
    Recorder<ButtonBoxReleasedEvent> released(*parent);

    EXPECT_THAT(Refusal("tap twin"), HasSubstr("ambiguous: left/twin right/twin"));
    EXPECT_THAT(Play("taps"), HasSubstr("\nright/twin\t"));
    Play("tap right/twin");
    // An ASSERT, since the next line reads the first event and must not run when there is none.
    ASSERT_EQ(released.events.size(), 1u);
    EXPECT_EQ(released.events[0].button->GetParent()->GetId(), "right");
}

}  // namespace
}  // namespace quartermile
