/*
 * Checks a DataReader that has a second document of defaults behind it. A key asked for with []
 * comes from the saved data, or from the defaults if it is absent there, also within nested
 * records, while Find, Members and Items show the saved data alone.
 */
#include "headless/content/data_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/engine/content_error.h"

namespace quartermile {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::ThrowsMessage;

TEST(DataReaderTest, OnlyAKeyAskedForByNameFallsBackToTheDefaults) {
    const Json saved = Json::parse(R"({"record": {"kept": 1}, "map": {"a": 1}, "list": [{"x": 1}]})");
    const Json defaults = Json::parse(R"({"record": {"kept": 2, "added": 3}, "map": {"b": 2},
                                          "list": [{"x": 0, "y": 0}], "section": {"n": 4}})");
    const DataReader data = DataReader(saved, "f").WithDefaults(defaults);

    EXPECT_EQ(data["record"]["kept"].Int(), 1);
    EXPECT_EQ(data["record"]["added"].Int(), 3);
    EXPECT_EQ(data["section"]["n"].Int(), 4);
    EXPECT_FALSE(data.Find("section"));
    EXPECT_THAT(data["map"].Members(), ElementsAre(Key("a")));
    EXPECT_FALSE(data["map"].Find("b"));
    // An item of a list has no partner among the defaults, so "y" is missing although the default
    // list has it at the same index.
    EXPECT_THAT([&] { data["list"].Items().front()["y"]; },
                ThrowsMessage<ContentError>("f: list[0]: \"y\" is missing"));
    EXPECT_THAT([&] { data["record"]["absent"]; }, ThrowsMessage<ContentError>("f: record: \"absent\" is missing"));
}

}  // namespace
}  // namespace quartermile
