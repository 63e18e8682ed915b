#pragma once

#include <string_view>

#include "host/engine/events.h"
#include "host/services/recollection_manager.h"
#include "host/services/upgrades.h"

namespace quartermile {

/// A replay is a test ride on the first track with a borrowed starting bike, so it costs and pays nothing.
/// Gives the graph the condition "isLessonReplay".
class HeadlessRecollectionManager final : public RecollectionManager, private EventReceiver {
public:
    HeadlessRecollectionManager();

    void StartBasicTutorial() override;
    void StartNitroTutorial() override { StartWithNitro("RecollectionShiftingRacePoint"); }
    void StartExtremeNitroTutorial() override { StartWithNitro("RecollectionExtremeNitroTutorialPoint"); }

    /// Holds until the game is back in the menus, also when the lesson ends before that.
    bool IsReplaying() const { return replaying_; }

private:
    void Start(std::string_view firstPoint, upgrades::Level nitroLevel);
    void StartWithNitro(std::string_view firstPoint);

    bool replaying_ = false;
};

}  // namespace quartermile
