#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/command_error.h"
#include "console/options.h"
#include "headless/world.h"
#include "host/engine/screen_layout.h"

namespace quartermile {

class HeadlessHost;
class Logic;

struct Status {
    std::string state;
    /// From bottom to top.
    std::vector<std::string> layouts;
    int soft = 0;
    int hard = 0;
    int market = 0;
    int level = 0;
    int prestige = 0;
    /// The id of the active tutorial point.
    std::string tutorial;
    int listeners = 0;
    int tasks = 0;
    int widgets = 0;
};

/// Puts the headless host and the logic together, and acts on the game as a player's finger does.
/// Time passes only inside its calls. A path is a widget id after as many of its ancestors' ids as make it unique.
class Driver {
public:
    /// Starts the game, on `storage` when it is given: one that holds the save folder of the options already. Throws
    /// `ContentError` or `SaveError`.
    explicit Driver(Options options, std::unique_ptr<SaveStorage> storage = nullptr);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Each of these throws `CommandError` when a player could not do it.

    /// Presses and releases, and runs frames until the resulting screen change is done.
    void Tap(std::string_view path);
    void Hold(std::string_view path);
    void Release(std::string_view path);
    void Slide(std::string_view path, float value);
    void Back();
    void Wait(double seconds);
    /// A game that has asked to exit or to restart is started again.
    void RunFrames(int count);
    /// Runs frames until the layout is shown, for at most 120 seconds; a name that no layout has runs none.
    void Until(std::string_view layoutName);

    /// Closes the game and starts it again from its save.
    void Restart();

    Status GetStatus() const;
    /// Whether leaving now loses what the player has won since the save: inside a step of the first-time tutorial,
    /// which is saved only once it is passed, of a game that is kept.
    bool LosesTutorialStep() const;
    /// The shown layout of that name, or null; also one attached inside another.
    LayoutPtr FindLayout(std::string_view layoutName) const;
    World& GetWorld() { return world_; }
    const Options& GetOptions() const { return options_; }
    HeadlessHost& GetHost() { return *host_; }

private:
    void StartGame();
    void StopGame();

    Options options_;
    World world_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<Logic> logic_;
};

}  // namespace quartermile
