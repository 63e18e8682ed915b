#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "headless/content/content_folder.h"
#include "headless/states/state_graph.h"
#include "host/engine/localizer.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;

/// Holds the shipped content against the names that the sources spell out, however rarely their line runs.
class ShippedContentTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    /// Whatever the pattern's first group matches in the files below these folders, with a file that has it.
    std::map<std::string, std::string> Search(std::initializer_list<const char*> folders, const char* pattern) const {
        const std::regex expression(pattern);
        std::map<std::string, std::string> found;
        for (const char* folder : folders) {
            for (const auto& entry : fs::recursive_directory_iterator(fs::path(options_.contentDirectory) / folder)) {
                std::ifstream file(entry.path());
                for (std::string line; std::getline(file, line);) {
                    if (line.find('"') == std::string::npos) continue;
                    for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match) {
                        found.emplace((*match)[1], entry.path().filename());
                    }
                }
            }
        }
        return found;
    }
};

TEST_F(ShippedContentTest, EveryTextKeyHasItsEnglishText) {
    const auto keys = Search({"../src", "data", "layouts"}, R"re("\$?(STR_\w+)")re");
    ASSERT_THAT(keys, testing::Not(testing::IsEmpty()));
    for (const auto& [key, file] : keys) EXPECT_TRUE(Localizer::GetInstance().HasText(key)) << key << " in " << file;
}

TEST_F(ShippedContentTest, EveryTriggerIsKnownToTheStateGraph) {
    // A trigger that is not emitted where it is spelt is recognised by its form.
    auto triggers =
        Search({"../src", "data"}, R"re("((?:to_|GS_|Trigger[.F]|garageRedirect|chest_scene_to_)[\w.]+)")re");
    triggers.merge(Search({"../src"}, R"re(EmitTrigger\("([^"]+)")re"));
    ASSERT_THAT(triggers, testing::Not(testing::IsEmpty()));

    const StateGraph graph{ContentFolder(options_.contentDirectory)};
    for (const auto& [trigger, file] : triggers) {
        EXPECT_TRUE(graph.triggers.contains(trigger)) << trigger << " in " << file;
    }
}

}  // namespace
}  // namespace quartermile
