/*
 * Checks the small value helpers one by one: curves and easings, random ranges, the blackboard,
 * named definitions and lookups in containers. Most of the cases sit at the edges, such as empty
 * ranges, values out of range, equal keys and missing entries. Only the random tests need the
 * engine fixture. The death tests run their failing call in a child process, so the objects in the
 * test itself stay as they were.
 */
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "host/engine/blackboard.h"
#include "host/engine/curves.h"
#include "host/engine/engine_test.h"
#include "host/engine/lookup.h"
#include "host/engine/math_helpers.h"
#include "host/engine/project_database.h"

namespace quartermile {
namespace {

TEST(CurvesTest, AKeyframeCurveIsLinearBetweenItsKeysAndHoldsItsEnds) {
    // The keys are given out of order and two share the time 2, which makes a jump. Up to it the
    // curve heads for 20, so 1.5 gives 15; at 2 the later key wins with 4; at 2.5 it is halfway
    // from 4 to 0. Keys of equal time must therefore keep their given order when sorted.
    const KeyframeCurve curve{{3, 0}, {1, 10}, {2, 20}, {2, 4}};
    const Vec2 cases[] = {{-1, 10}, {1.5f, 15}, {2, 4}, {2.5f, 2}, {9, 0}};
    for (const auto [time, value] : cases) EXPECT_FLOAT_EQ(curve.GetValue(time), value) << time;
    EXPECT_EQ(KeyframeCurve().GetValue(1), 0);
}

TEST(CurvesTest, ARangeMapperClampsAndSurvivesAnEmptyRange) {
    // The input range runs downwards: 2.5 is three quarters of the way from 10 to 0, so it maps to
    // 175.
    const RangeMapper falling{{10, 0}, {100, 200}};
    EXPECT_EQ(falling.Map(12), 100);
    EXPECT_EQ(falling.Map(2.5f), 175);
    EXPECT_EQ(falling.Map(-1), 200);
    // A range of no width would mean dividing by zero. Inputs below its one point give the first
    // output, and the point itself gives the last.
    const RangeMapper empty{{5, 5}, {1, 2}};
    EXPECT_EQ(empty.Map(4), 1);
    EXPECT_EQ(empty.Map(5), 2);
}

TEST(CurvesTest, EveryEasingRunsFromZeroToOneInItsOwnShape) {
    // A quarter tells the shapes apart where a half would not, since several curves pass through
    // 0.5 there. QuadraticEaseOut, for one, is 1 - 0.75 * 0.75 = 0.4375.
    const std::pair<std::string_view, float> atAQuarter[] = {
        {"Linear", 0.25f},
        {"Smooth", 0.156f},
        {"QuadraticEaseIn", 0.0625f},
        {"QuadraticEaseOut", 0.4375f},
        {"QuadraticEaseInOut", 0.125f},
        {"CubicEaseIn", 0.0156f},
        {"CubicEaseOut", 0.578f},
        {"CubicEaseInOut", 0.0625f},
        {"SineEaseIn", 0.076f},
        {"SineEaseOut", 0.383f},
        {"SineEaseInOut", 0.146f},
    };
    for (const auto& [name, value] : atAQuarter) {
        const Easing easing = EasingFromName(name).value();
        // Inputs outside 0 to 1 are clamped, and the ends are compared exactly so that no rounding
        // is left over.
        EXPECT_EQ(GetInterpolated(easing, -1), 0) << name;
        EXPECT_NEAR(GetInterpolated(easing, 0.25f), value, 0.001f) << name;
        EXPECT_EQ(GetInterpolated(easing, 2), 1) << name;
    }
}

using RandomTest = EngineTest;

TEST_F(RandomTest, RangesExcludeTheirEnd) {
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(MathHelpers::RandomIntRange(-1, 2));
        // The end is the very next float after 1, so 1 is the only value allowed, and a result
        // that rounds up to the end would show.
        EXPECT_EQ(MathHelpers::RandomFloatRange(1, 1 + std::numeric_limits<float>::epsilon()), 1);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its start.
    EXPECT_EQ(MathHelpers::RandomIntRange(4, 4), 4);
}

TEST(BlackboardTest, TellsZeroFromNeverSetAndReportsOnlyRealChanges) {
    Blackboard board;
    std::string changes;
    board.onChanged = [&](std::string_view key) { changes += key; };
    // The first zero is a change because the key was not set before; the second zero and the
    // erasing of a missing key are not. The erase of "a" is the second report.
    board.SetIntValue("a", 0);
    board.SetIntValue("a", 0);
    board.Erase("b");
    EXPECT_TRUE(board.Has("a"));
    EXPECT_FALSE(board.Has("b"));
    // The key comes from the board's own values, and the report must still be able to spell it
    // although its entry goes.
    board.Erase(board.GetValues().begin()->first);
    EXPECT_EQ(changes, "aa");
}

TEST(ProjectDatabaseDeathTest, ANameIsTakenOnceAndABadParameterNamesItsPlace) {
    ProjectDatabase database;
    EXPECT_TRUE(database.Add("/rewards/win", Definition("rewards.json: win", {{"share", 0.5}})));
    // The name is the last part of the path, so a second "win" is refused even under another path,
    // and that path is not stored either.
    EXPECT_FALSE(database.Add("/other/win", Definition("", {})));
    EXPECT_EQ(database.FindEntityByPath("/other/win"), nullptr);

    const Definition& win = *database.FindEntityByName("win");
    EXPECT_EQ(win.GetFloat("share"), 0.5f);
    EXPECT_DEATH(win.GetInt("share"), "rewards.json: win: \"share\" must be a whole number");
    EXPECT_DEATH(win.GetString("title"), "rewards.json: win: \"title\" is missing");
}

TEST(LookupDeathTest, WhatIsThereIsGivenAndWhatIsMissingStopsTheGameWhereItWasAskedFor) {
    std::map<std::string, int, std::less<>> counts{{"wins", 2}};
    // The lookup gives a reference into the map, so the addition changes the stored value.
    ValueAt(counts, "wins", "") += 1;
    EXPECT_EQ(counts["wins"], 3);
    const std::vector<int> shots{4, 5};
    EXPECT_EQ(ItemAt(shots, 1, ""), 5);

    // The message must name this file, where the lookup was made, and not the header in which it
    // is defined.
    EXPECT_DEATH(ValueAt(counts, "losses", "no losses are counted"), "values_test.cpp:[0-9]+: .*no losses are counted");
    EXPECT_DEATH(ItemAt(shots, 2, "there is no third shot"), "values_test.cpp:[0-9]+: .*there is no third shot");
    // A negative index is refused as well as one past the end.
    EXPECT_DEATH(ItemAt(shots, -1, "there is no shot before the first"), "there is no shot before the first");
}

}  // namespace
}  // namespace quartermile
