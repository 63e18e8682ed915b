/*
 * Checks that the game starts and stops without leaving traces in its process, and that debug
 * commands reach their handlers. Listeners are counted through a census shared by the whole
 * process, so the tests compare counts before and after and do not expect zero.
 */
#include "game/cheats/cheat.h"
#include "game/game_package.h"
#include "headless/headless_host.h"
#include "host/engine/census.h"
#include "host/services/game.h"
#include "support/game_test.h"
#include "ui/profile/profile_state.h"

namespace quartermile {
namespace {

using StartUpTest = EditionTest;
IN_BOTH_EDITIONS(StartUpTest);

int LiveListeners() { return Census::GetInstance().Count(Census::Kind::Listener); }

TEST_P(StartUpTest, ShutdownRemovesEveryListenerThatLoadingAdded) {
    World world;
    world.storage = SaveStorage::InMemory();
    HeadlessHost host(world, options_.constants, options_.contentDirectory, options_.logSink);
    // The baseline is taken between host and logic, so it holds the host's own listeners only.
    const int ofTheHost = LiveListeners();

    const Logic logic;
    EXPECT_EQ(CountLogged("GameInit"), 1);
    EXPECT_TRUE(GamePackage::GetInstance().EnableTrafficCarSpawn);
    // Without this check, the comparison after shutdown would also pass if loading had added
    // nothing.
    EXPECT_GT(LiveListeners(), ofTheHost);

    Game::GetInstance().Dispatch(GameShutdownEvent{});
    EXPECT_EQ(LiveListeners(), ofTheHost);
}

TEST_P(StartUpTest, ASecondGameInOneProcessInheritsNothing) {
    Start();
    const std::string first = Play("status; show");
    // Moves a piece of interface state off its starting value, so that the second start has
    // something to reset.
    ProfileState::GetInstance().selectedCategory = ProfileCategoryId::Inventory;

    Start();
    EXPECT_EQ(Play("status; show"), first);
    EXPECT_EQ(ProfileState::GetInstance().selectedCategory, ProfileCategoryId::Stats);
}

using CheatTest = GameTest;

TEST_F(CheatTest, ACommandRunsItsOwnHandlersInOrder) {
    Start();
    std::string calls;
    Cheat::RegisterDebugCommandHandler("Greet", [&] { calls += 'a'; });
    Cheat::RegisterDebugCommandHandler("Wave", [&] { calls += 'x'; });
    Cheat::RegisterDebugCommandHandler("Greet", [&] { calls += 'b'; });

    Game::GetInstance().Dispatch(DebugButtonReleasedEvent{"Greet"});
    // No handler has this name, yet it is logged, and its percent sign must come out unchanged.
    Game::GetInstance().Dispatch(DebugButtonReleasedEvent{"100%s unknown"});

    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(CountLogged("Debug command received: 100%s unknown"), 1);
}

}  // namespace
}  // namespace quartermile
