#include "console/console.h"

#include <sstream>

#include "console/screen_text.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/services/game_data.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class ConsoleTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    std::ostringstream out_;
    std::ostringstream errors_;
};

TEST_F(ConsoleTest, AScriptStopsAtItsFirstErrorAndNamesTheLine) {
    std::istringstream script("# a comment\npremium: dance\nfreemium: wait 1  # another\ntap nothing\nstatus\n");
    EXPECT_FALSE(Console(*driver_, out_, errors_).RunScript(script, "a.play"));
    EXPECT_EQ(errors_.str(), "a.play:4: no such widget: nothing\n");
    EXPECT_EQ(out_.str(), "");
}

TEST_F(ConsoleTest, StandardInputReadsOnAfterAnErrorUntilQuit) {
    std::istringstream input("dance\nstatus\nquit\nhelp\n");
    Console(*driver_, out_, errors_).RunInput(input, false);
    EXPECT_THAT(out_.str(), testing::StartsWith("error: unknown command \"dance\"; try help\n{\"state\":\"Lobby\""));
    EXPECT_THAT(out_.str(), Not(HasSubstr("run frames")));
}

TEST_F(ConsoleTest, AtATerminalEachScreenOffersWhatMovesItOn) {
    const auto screenAfter = [&](const char* command) {
        std::istringstream input(command);
        out_.str("");
        Console(*driver_, out_, errors_).RunInput(input, true);
        return out_.str().substr(out_.str().find("\n> "));
    };
    const auto drive = HasSubstr("\n    drive ");
    const auto wait = HasSubstr("\n    wait ");

    EXPECT_THAT(screenAfter("tap career_btn"), AllOf(HasSubstr("\n    tap race_btn "), Not(drive), Not(wait)));
    EXPECT_THAT(screenAfter("tap race_btn"), AllOf(drive, wait));
    EXPECT_THAT(screenAfter("wait 5"), AllOf(HasSubstr("== GamePlay"), drive, wait));
    const std::string afterTheLaunch = screenAfter("wait 5");
    EXPECT_THAT(afterTheLaunch, Not(HasSubstr(Text("start_label")))) << "it has faded out";
    EXPECT_THAT(screenAfter("drive"), AllOf(HasSubstr("== RaceOutcomeTitle"), Not(drive), wait));
    EXPECT_THAT(screenAfter("until FinishPopUpCommon"), wait) << "the rows come in one by one";
    EXPECT_THAT(screenAfter("wait 10"), Not(wait)) << "all is in";
    EXPECT_THAT(screenAfter("tap forward_btn"), AllOf(HasSubstr("== ChestSceneLayout"), Not(wait)));
    EXPECT_THAT(screenAfter("wait 5"), AllOf(HasSubstr("\n    tap Sensor "), Not(wait))) << "it waits for a tap";
    EXPECT_THAT(screenAfter("tap Sensor"), wait) << "the chest opens";
    EXPECT_THAT(screenAfter("until ChestPrizePopUp"), wait) << "the cards come in one by one";
    EXPECT_THAT(screenAfter("wait 10"), Not(wait));
}

TEST_F(ConsoleTest, AControlThatActsWhileHeldIsOfferedAsHoldThenRelease) {
    Play("tap career_btn; tap race_btn; tap skip_btn");
    const auto offers = [] { return DescribeScreen(); };
    EXPECT_THAT(offers(), AllOf(HasSubstr("\n    hold acceleration_btn "), Not(HasSubstr("tap acceleration_btn")),
                                HasSubstr("\n    tap pause_btn ")));
    Play("hold acceleration_btn");
    EXPECT_THAT(offers(), AllOf(HasSubstr("\n    release acceleration_btn "), Not(HasSubstr("hold acceleration_btn"))));
    Play("release acceleration_btn");
    EXPECT_EQ(Play("tap acceleration_btn"),
              "acceleration_btn acts while it is held: hold acceleration_btn, wait, then release acceleration_btn\n");
    EXPECT_EQ(Play("tap pause_btn"), "");
}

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
    Play("tap career_btn; tap race_btn; drive; until FinishPopUpCommon; tap forward_btn; tap Sensor");
    Play("until ChestPrizePopUp; wait 10");
    EXPECT_THAT(Play("taps"), AllOf(HasSubstr("/card_btn\tNitro: Common card x3\n"),
                                    HasSubstr("/card_btn\tWheels: Common card x1\n")));
    EXPECT_THAT(DescribeScreen(), Not(HasSubstr("x3 |"))) << "the count goes with its card";

    Play("tap garage_btn; tap upgrade_available_btn");
    EXPECT_THAT(Play("taps"), HasSubstr("/card_btn\tEngine: Common card\n")) << "a part's card shows no count here";
}

TEST_F(ConsoleTest, ABikesOwnCardIsCaptionedWithItsBike) {
    const BikeId bike = GameData::GetInstance().GetBikes().back().bikeId;
    HostedProfile().AddBikeUpgradeCards({upgrades::Subsystem::Body, Card::Rarity::BikeSpecific, bike, 2});
    Play("tap inventory_btn");
    const std::string name = GameData::GetInstance().GetBikeDisplayForBikeId(bike).fullName;
    EXPECT_THAT(Play("taps"), HasSubstr("card_btn\tBody: Legendary card " + name + " x2\n"));
}

TEST_F(ConsoleTest, ASummaryKeepsEachRowOfTheScreenOnALine) {
    const auto lineWith = [](std::string_view text) {
        const std::string screen = DescribeScreen();
        const std::size_t at = screen.find(text);
        if (at == std::string::npos) return std::string();
        const std::size_t start = screen.rfind('\n', at) + 1;
        return screen.substr(start, screen.find('\n', at) - start);
    };
    EXPECT_THAT(lineWith("Multiplayer"), HasSubstr(" | Multiplayer (closed) | Events (closed) | "))
        << "two buttons side by side are two pieces";
    Play("tap career_btn");
    EXPECT_EQ(lineWith("LADDER 0/10"), "  Harbour Nights | LADDER 0/10 30 Easy 300 Chest") << "a button is one piece";
    Play("tap race_btn; drive; until FinishPopUpCommon; wait 10");
    EXPECT_EQ(lineWith("Race won"), "  Race won 300");
    EXPECT_EQ(lineWith("Total coins"), "  Total coins 395 Prestige 40");

    Play("tap garage_btn");
    EXPECT_THAT(lineWith("Fully upgraded"), HasSubstr(" | Fuel 9/10 ")) << "the parts of a fraction are one";
    Play("tap Sensor; tap upgrade_available_btn");
    EXPECT_EQ(lineWith("NITRO"), "  NITRO 0/6 | Nitro, hp 6 8 | 3/2 +4 Recommended");
    EXPECT_EQ(lineWith("ENGINE"), "  ENGINE 0/6 | Power, hp 30 32 | 0/2 +5");
}

TEST_F(ConsoleTest, ASlashJoinsOnlyNumbersIntoAFraction) {
    Play("tap user_btn; tap user_name_btn; outside name Ada/; tap ok_btn; tap leaderboard_page_btn; wait 2");
    EXPECT_THAT(DescribeScreen(), HasSubstr(" Ada/ 600 ")) << "a name that ends in a slash";
    Play("tap profile_page_btn; tap user_name_btn; outside name /Ada; tap ok_btn; tap leaderboard_page_btn; wait 2");
    EXPECT_THAT(DescribeScreen(), HasSubstr(" 1 /Ada ")) << "a name that begins with one";
}

TEST_F(ConsoleTest, TheTopBarNamesTheSettingsScreenOnce) {
    Play("tap settings_btn");
    EXPECT_THAT(DescribeScreen(), HasSubstr("\n== TopBar\n  Settings | Level 1 0/100 | "));
    EXPECT_THAT(Play("back; taps"), HasSubstr("settings_btn\tSettings\n"));
}

TEST_F(ConsoleTest, TwoMessagesSideBySideAreNotReadAsOne) {
    options_.skipTutorials = false;
    Start();
    Play("drive; tap continue_btn; drive; until FinishPopUpCommon; wait 10; tap forward_btn; tap Sensor");
    Play("until ChestPrizePopUp; wait 10; tap garage_btn; tap upgrade_btn");
    EXPECT_THAT(DescribeScreen(), HasSubstr("\n  You have the cards to fit nitro. Tap every UPGRADE you can.\n"
                                            "  Nitro is fitted. Tap RACES and try it out!\n"));
}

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
    Get("career_btn")->GetParent()->AddChild(column);

    const std::string screen = DescribeScreen();
    std::size_t rows = 0;
    for (std::size_t at = screen.find("Power,"); at != std::string::npos; at = screen.find("Power,", at + 1)) {
        EXPECT_EQ(screen.substr(at, 31), "Power, hp 1234 5678 Recommended") << screen;
        const bool beginsALine = screen.compare(at - 3, 3, "\n  ") == 0;
        EXPECT_TRUE(beginsALine || screen.compare(at - 3, 3, " | ") == 0) << screen;
        ++rows;
    }
    EXPECT_EQ(rows, 8u);
    EXPECT_THAT(screen, HasSubstr("Tail end | Power,"));
}

TEST_F(ConsoleTest, LeavingAtATerminalEndsTheLastLine) {
    for (const char* input : {"", "status\n"}) {
        std::istringstream typed(input);
        out_.str("");
        Console(*driver_, out_, errors_).RunInput(typed, true);
        EXPECT_TRUE(out_.str().ends_with("> \n")) << input;
    }
}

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
    std::istringstream odd(
        "tap \0\xc2\x9b"
        "2J career_btn\n"s);
    out_.str("");
    Console(*driver_, out_, errors_, true).RunInput(odd, false);
    EXPECT_THAT(out_.str(), HasSubstr("\n> tap \\x00\\xc2\\x9b2J career_btn\n"
                                      "error: no such widget: \\x00\\xc2\\x9b2J career_btn\n"));
}

TEST_F(ConsoleTest, BadArgumentsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap", "PATH is missing"},          {"wait soon", "must be a number"},
        {"wait -1", "must be a number"},     {"wait nan", "must be a number"},
        {"back now", "unexpected \"now\""},  {"outside rain", "unknown command"},
        {"release career_btn", "not held"},  {"slide career_btn 1", "not a slider"},
        {"tap user_level", "not a control"}, {"until Nowhere", "not shown within 120 s"},
    };
    for (const auto& [command, reason] : cases) EXPECT_THAT(Refusal(command), HasSubstr(reason)) << command;
}

TEST_F(ConsoleTest, ATapThatNoFingerCouldMakeSaysWhy) {
    const ButtonPtr button = Get<ButtonBox>("career_btn");
    button->SetReadonly(true);
    EXPECT_THAT(Refusal("tap career_btn"), HasSubstr("read-only"));
    button->SetEnabled(false);
    EXPECT_THAT(Refusal("tap career_btn"), HasSubstr("disabled"));
    button->SetVisible(false);
    EXPECT_THAT(Refusal("tap career_btn"), HasSubstr("hidden"));
    EXPECT_THAT(Play("taps; show"), Not(HasSubstr("career_btn")));
}

TEST_F(ConsoleTest, NamesakesAreToldApartByTheirAncestors) {
    const WidgetPtr parent = Get("career_btn")->GetParent();
    for (const char* id : {"left", "right"}) {
        const auto box = std::make_shared<Widget>(id);
        box->AddChild(std::make_shared<ButtonBox>("twin"));
        parent->AddChild(box);
    }
    Recorder<ButtonBoxReleasedEvent> released(*parent);

    EXPECT_THAT(Refusal("tap twin"), HasSubstr("ambiguous: left/twin right/twin"));
    EXPECT_THAT(Play("taps"), HasSubstr("\nright/twin\t"));
    Play("tap right/twin");
    ASSERT_EQ(released.events.size(), 1u);
    EXPECT_EQ(released.events[0].button->GetParent()->GetId(), "right");
}

}  // namespace
}  // namespace quartermile
