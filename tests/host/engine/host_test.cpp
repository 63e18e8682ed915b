/*
 * Asks the host for a service it lacks and expects the process to end with a message that keeps
 * the nested scope, as in Cheats::CheatParams, but leaves out quartermile.
 */
#include "host/engine/host.h"

#include "host/engine/engine_test.h"
#include "host/services/build_constants.h"
#include "host/services/cheat_params.h"

namespace quartermile {
namespace {

using HostDeathTest = EngineTest;

TEST_F(HostDeathTest, AMissingServiceIsNamedAsTheCodeWritesIt) {
    EXPECT_DEATH(host_.Get<BuildConstants>(), "the host has no service BuildConstants\n");
    EXPECT_DEATH(host_.Get<Cheats::CheatParams>(), "the host has no service Cheats::CheatParams\n");
}

}  // namespace
}  // namespace quartermile
