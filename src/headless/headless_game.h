#pragma once

#include <string>
#include <utility>

#include "headless/world.h"
#include "host/services/game.h"

namespace quartermile {

class HeadlessGame final : public Game, private EventReceiver {
public:
    explicit HeadlessGame(World& world);

    bool HasInternetConnection() const override { return world_.connected; }
    bool IsPaused() const override { return paused_; }
    void Resume() override { paused_ = false; }
    void ShowCannotGoBackMessage() override;
    void CancelAllCursorsOnNextUpdate() override { cancelCursors_ = true; }

    World& GetWorld() { return world_; }
    /// Tells the player something outside the game's own screens.
    void Notify(std::string notice) { world_.notices.push_back(std::move(notice)); }
    void SetPaused(bool paused) { paused_ = paused; }
    /// Tells the game when this is a change.
    void SetConnected(bool connected);

private:
    void OnClockTicked();

    World& world_;
    bool paused_ = false;
    bool cancelCursors_ = false;
};

}  // namespace quartermile
