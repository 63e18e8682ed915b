#include "console/console.h"

#include <sstream>

#include "support/game_test.h"

namespace quartermile {
namespace {

using namespace std::string_literals;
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

TEST_F(ConsoleTest, ARefusalOfALineWithANulKeepsItsReason) {
    std::istringstream input("release \0career_btn\n"s);
    Console(*driver_, out_, errors_).RunInput(input, false);
    EXPECT_EQ(out_.str(), "error: \\x00career_btn is not held\n");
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
