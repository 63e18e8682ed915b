#pragma once

#include "host/engine/events.h"
#include "host/services/recollection_manager.h"
#include "host/services/upgrades.h"

namespace quartermile {

/// A replay is a test ride on the first track with a borrowed starting bike, so it costs and pays nothing.
/// Gives the graph the condition "isLessonReplay", which holds until the game is back in the menus.
class HeadlessRecollectionManager final : public RecollectionManager, private EventReceiver {
public:
    HeadlessRecollectionManager();

    void StartBasicTutorial() override { StartReplay(upgrades::Level::Level0); }
    void StartNitroTutorial() override { StartReplay(upgrades::Level::Level1); }
    void StartExtremeNitroTutorial() override { StartReplay(upgrades::Level::Level1); }

private:
    void StartReplay(upgrades::Level nitroLevel);

    bool replaying_ = false;
};

}  // namespace quartermile
