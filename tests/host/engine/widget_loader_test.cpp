/*
 * Feeds layouts to the widget loader, as files in a temporary folder or as text, and checks the
 * widget trees it builds or the ContentError it throws. Good layouts show how includes are merged
 * and numbers read. Bad ones must be reported with file and line, and must not be kept.
 */
#include "host/engine/widget_loader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "host/engine/content_error.h"
#include "host/engine/engine_test.h"
#include "host/engine/widgets.h"

namespace quartermile {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class WidgetLoaderTest : public EngineTest {
protected:
    // mkdtemp writes the folder's real name over the six X's, so directory_ holds a usable path
    // only from here on. It is done in SetUp because a fatal assertion cannot be used in a
    // constructor.
    void SetUp() override { ASSERT_NE(mkdtemp(directory_.data()), nullptr); }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    void Write(const std::string& name, std::string_view xml) const {
        const std::filesystem::path file = directory_ + "/" + name;
        // A name may contain folders, as prefabs/button.xml does, and these must exist before the
        // file can be opened. The temporary stream is closed at the end of its statement, so the
        // text is on disk before the loader reads it.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << xml;
    }

    std::string directory_ = testing::TempDir() + "layouts-XXXXXX";
    WidgetLoader& loader_ = WidgetLoader::GetInstance();
};

std::string Repeat(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

TEST_F(WidgetLoaderTest, AnIncludeOverridesAndExtendsItsOwnCopy) {
    // The include gives its copy a new id and text and one more child, while the stretch of 2
    // comes through from the prefab. The coin lands at index 1, behind the label that the button
    // makes for its text.
    Write("a.xml", R"(<Box><Include path="prefabs/button" id="buy" text="$BUY"><Picture id="coin"/></Include></Box>)");
    Write("prefabs/button.xml", R"(<ButtonBox id="button" stretch="2" text="OK"/>)");
    loader_.ReadDirectory(directory_);

    const auto buy = loader_.LoadTopWidget("/a")->Require<ButtonBox>("buy");
    EXPECT_EQ(buy->GetStretchFactor(), 2);
    EXPECT_EQ(buy->Require<TextLabel>("Label")->GetText(), "$BUY");
    EXPECT_EQ(buy->IndexOf(*buy->Require("coin")), 1);
    // The prefab still has just its label, so the include changed only its own copy. Both lookups
    // also show that a leading slash in a path makes no difference.
    EXPECT_EQ(loader_.LoadTopWidget("prefabs/button")->GetChildCount(), 1);
    EXPECT_EQ(loader_.LoadTopWidget("b"), nullptr);
    // Only texts with a $ are collected as keys, so the prefab's "OK" is not among them. The file
    // is kept with the key.
    EXPECT_THAT(loader_.GetTextKeys(), testing::ElementsAre(testing::FieldsAre("BUY", directory_ + "/a.xml")));
}

TEST_F(WidgetLoaderTest, ANumberIsReadAsWrittenInC) {
    // These forms are accepted without a leading zero or with an exponent. The table of mistakes
    // below lists the forms that are refused.
    const std::pair<std::string_view, float> cases[] = {{"0.25", 0.25f}, {".5", 0.5f}, {"1e-1", 0.1f}, {"1", 1.0f}};
    for (const auto& [text, value] : cases) {
        const std::string path = Format("slider %s", text);
        loader_.ReadText(path, Format("<SliderBar value='%s'/>", text));
        EXPECT_FLOAT_EQ(Widget::Cast<SliderBar>(loader_.LoadTopWidget(path))->GetValue(), value) << text;
    }
}

TEST_F(WidgetLoaderTest, AMistakeIsReportedWithItsFileAndLine) {
    // This layout has 201 widgets and is fine by itself. The last case includes it 200 times,
    // which would make 40,201 with the outer box.
    loader_.ReadText("wide", "<Box>" + Repeat("<Box/>", 200) + "</Box>");
    // The expected line is where the mistake shows: the second root, or the closing tag that does
    // not match. The slider values cover what strtof would let pass, namely nan, a plus sign, a
    // leading space and trailing letters. With 50,000 nested boxes the depth limit must stop the
    // reading before the stack runs out.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "1: a layout has exactly one root"},
        {"<Box/>\n<Box/>", "2: a layout has exactly one root"},
        {"<Box>\n<RowBox>\n</Box>", "3: Start-end tags mismatch"},
        {"<Box>\n\n<Blob/></Box>", "3: <Blob>: unknown element"},
        {"<TextLabel>Hello</TextLabel>", "1: text belongs in"},
        {"<Box text='a'/>", "1: <Box>: unknown attribute \"text\""},
        {"<Box id='a' id='b'/>", "1: <Box>: \"id\" is given twice"},
        {"<Box visible='yes'/>", "1: <Box>: \"visible\" must be true or false, not \"yes\""},
        {"<Box width='12px'/>", "1: <Box>: \"width\" must be a number"},
        {"<SliderBar value='nan'/>", "1: <SliderBar>: \"value\" must be a number from 0 to 1"},
        {"<SliderBar value='+0.5'/>", "1: <SliderBar>: \"value\" must be a number from 0 to 1"},
        {"<SliderBar value=' 0.5'/>", "1: <SliderBar>: \"value\" must be a number from 0 to 1"},
        {"<SliderBar value='0.5f'/>", "1: <SliderBar>: \"value\" must be a number from 0 to 1"},
        {"<SliderBar value='1.5'/>", "1: <SliderBar>: \"value\" must be a number from 0 to 1"},
        {"<GridBox columns='0'/>", "1: <GridBox>: \"columns\" must be a whole number"},
        {"<Include path='gone'/>", "1: <Include>: there is no layout \"gone\""},
        {Repeat("<Box>", 50000) + Repeat("</Box>", 50000), "1: <Box>: nested too deeply"},
        {"<Box>" + Repeat("<Include path='wide'/>", 200) + "</Box>", "1: <Include>: too many widgets"},
    };
    for (const auto& row : cases) {
        // The expected text starts with the file and line, and only the beginning of the message
        // is spelled out, so the wording after it may change.
        EXPECT_THAT([&] { loader_.ReadText("bad", row.first); },
                    ThrowsMessage<ContentError>(HasSubstr(Format("bad.xml:%s", row.second))));
    }
    // After all these failures nothing is stored under the name.
    EXPECT_FALSE(loader_.Has("bad"));
}

TEST_F(WidgetLoaderTest, ACycleOfIncludesAndAMissingFolderAreErrors) {
    Write("a.xml", "<Include path='b'/>");
    Write("b.xml", "<Box>\n<Include path='a'/></Box>");
    EXPECT_THAT([&] { loader_.ReadDirectory(directory_); },
                ThrowsMessage<ContentError>(HasSubstr("b.xml:2: <Include>: \"a\" includes itself")));
    EXPECT_THAT([&] { loader_.ReadDirectory(directory_ + "/gone"); }, ThrowsMessage<ContentError>(HasSubstr("/gone")));
}

}  // namespace
}  // namespace quartermile
