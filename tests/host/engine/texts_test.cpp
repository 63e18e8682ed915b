/*
 * Checks how text reaches the player: Format fills printf-like conversions and tolerates arguments
 * that do not match, and the Localizer looks up keys by locale for labels and for direct calls,
 * and groups the digits of amounts.
 */
#include <limits>

#include "host/engine/engine_test.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/widgets/displays.h"

namespace quartermile {
namespace {

TEST(FormatTest, FillsItsConversions) {
    EXPECT_EQ(Format("%s: %d of %u, 100%%", "laps", -3, 5u), "laps: -3 of 5, 100%");
    // A width is a minimum that includes the sign: 123 is not cut to two digits, and -5 in four
    // places is "-005".
    EXPECT_EQ(Format("%02d:%02d %04d %3d", 7, 123, -5, 1), "07:123 -005   1");
    EXPECT_EQ(Format("%.1f %.0f %06.3f %f", 2.26f, 9.7, 1.5, 0.5), "2.3 10 01.500 0.500000");
}

TEST(FormatTest, SurvivesAnyMismatch) {
    // An argument that does not fit its conversion is written by its own type. A conversion that
    // is unknown, too wide or left without an argument stays as it stands, and inserted text is
    // not scanned for conversions again.
    EXPECT_EQ(Format("%d %s %u %s %.1f", "text", 12, 0.1f, 3.0, "x"), "text 12 0.1 3 x");
    EXPECT_EQ(Format("%d and %02d %s", 1), "1 and %02d %s");
    EXPECT_EQ(Format("%s", "%s{}", 2), "%s{}");
    EXPECT_EQ(Format("%n %999999999d 50% done %", 1), "%n %999999999d 50% done %");
}

using LocalizerTest = EngineTest;

TEST_F(LocalizerTest, ALabelFollowsTheLocaleAndFallsBackToEnglish) {
    Localizer& localizer = Localizer::GetInstance();
    localizer.AddText("en", "YES", "Yes");
    localizer.AddText("en", "NO", "No");
    localizer.AddText("fr", "YES", "Oui");
    EXPECT_FALSE(localizer.AddText("fr", "YES", "Si"));
    TextLabel label;
    // The leading $ marks a key. The label is set before the locale changes and is not set again,
    // so it has to follow the change itself.
    label.SetText("$YES");

    localizer.SetLocale("FR");
    EXPECT_EQ(localizer.GetLocale(), "fr");
    EXPECT_EQ(label.GetShownText(), "Oui");
    EXPECT_EQ(Localize("NO"), "No");
    EXPECT_EQ(Localize("MAYBE"), "???");
    label.SetPlainText("$YES");
    EXPECT_EQ(label.GetShownText(), "$YES");
}

TEST_F(LocalizerTest, GroupsTheDigitsOfAnAmount) {
    // The smallest int is included because its positive counterpart does not fit an int, so simply
    // negating it would overflow.
    const std::pair<int, std::string_view> cases[] = {{0, "0"},
                                                      {-999, "-999"},
                                                      {1000, "1,000"},
                                                      {125000, "125,000"},
                                                      {std::numeric_limits<int>::min(), "-2,147,483,648"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Localizer::GetInstance().FormatCurrency(amount), text);
}

}  // namespace
}  // namespace quartermile
