/*
 * Starts a headless host on content in which single files are replaced, and tells from the
 * resulting text whether the start succeeded or which file it rejected.
 */
#include "headless/content/content_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/options.h"
#include "headless/headless_host.h"
#include "host/engine/content_error.h"

namespace quartermile {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Constructing the host is the whole start, and the host is destroyed at once. Only a ContentError
// becomes text; any other exception leaves this function and fails the test.
std::string StartError(const ContentFolder& content) {
    World world{.storage = SaveStorage::InMemory()};
    try {
        const HeadlessHost host(world, BuildConstants::Defaults(), content, {});
    } catch (const ContentError& error) {
        return error.what();
    }
    return "the game started";
}

TEST(ContentFolderTest, AFileGivenInPlaceOfAShippedOneIsReadInsteadOfItByThatCopyAlone) {
    const ContentFolder shipped(DefaultContentDirectory());
    ASSERT_EQ(StartError(shipped), "the game started");

    const ContentFolder changed = shipped.WithFile("data/bikes.json", R"({"bikes": {}})");
    EXPECT_THAT(StartError(changed), HasSubstr("data/bikes.json: bikes: expected an array"));
    // The second file is replaced in the copy, not in the original, so the earlier replacement
    // must still be there to cause the same error.
    EXPECT_THAT(StartError(changed.WithFile("data/fuel.json", "{}")), HasSubstr("data/bikes.json: bikes: expected"));
    EXPECT_EQ(StartError(shipped), "the game started");

    // Text that is not JSON is refused by WithFile() itself, while well-formed JSON of the wrong
    // shape is noticed only at the start.
    EXPECT_THAT([&] { shipped.WithFile("data/fuel.json", "{"); },
                ThrowsMessage<ContentError>(HasSubstr("data/fuel.json: parse error at line 1")));
}

TEST(ContentFolderTest, AFileIsGivenOnlyInThePlaceOfOneThatIsThereHoweverItsPathIsWritten) {
    const ContentFolder shipped(DefaultContentDirectory());
    // The dot in the path still leads to the shipped file, so the replacement takes effect.
    EXPECT_THAT(StartError(shipped.WithFile("data/./bikes.json", R"({"bikes": {}})")),
                HasSubstr("bikes.json: bikes: expected an array"));
    // A start reads data/definitions by listing it, and so would never see this one.
    EXPECT_THAT([&] { shipped.WithFile("data/definitions/zz.json", R"({"/a/x": {}, "/b/x": {}})"); },
                ThrowsMessage<ContentError>(HasSubstr("data/definitions/zz.json: no such file")));
}

}  // namespace
}  // namespace quartermile
