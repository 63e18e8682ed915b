#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/temporary_folder.h"

namespace quartermile {
namespace {

TEST(Main, ExitsWithAStatusAndAMessageThatFitWhatWentWrong) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "# options: --seed 1 --skip-tutorials --edition premium\nfreemium: dance\nstatus\n");

    const struct {
        const char* arguments;
        int status;
        const char* output;
    } cases[] = {
        {"--help", 0, "--skip-tutorials"},
        {"premium.play", 0, "\"state\":\"Lobby\""},
        {"--edition freemium premium.play", 1, "premium.play:2: unknown command"},
        {"--edition freemium /dev/stdin", 1, "/dev/stdin:2: unknown command"},
        {"--colour", 2, "--colour"},
        {"--edition deluxe", 2, "deluxe"},
        {"--define ONLINE_MODE=2", 2, "NAME=0 or NAME=1"},
        {"missing.play", 2, "missing.play"},
        {"--content nowhere", 2, "nowhere"},
        {"--save premium.play/save", 2, "premium.play/save"},
    };
    for (const auto& [arguments, status, output] : cases) {
        const std::string command = "cd '" + folder.GetPath().string() +
                                    "' && cat premium.play | '" QUARTERMILE_CONSOLE "' " + arguments + " >out 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), status) << arguments;
        EXPECT_THAT(folder.Read("out"), testing::HasSubstr(output)) << arguments;
    }
}

}  // namespace
}  // namespace quartermile
