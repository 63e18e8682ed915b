#pragma once

#include <string_view>

#include "host/engine/cameras/camera_director.h"
#include "host/services/race_event.h"
#include "support/near.h"
#include "support/race_test.h"
#include "support/temporary_folder.h"

namespace quartermile {

/// A race whose cameras are tuned with round numbers and do not wiggle.
class CameraTest : public RaceTest {
protected:
    using Slot = GameCamerasContainerSlot;

    void SetUp() override {}

    /// Starts the game with these keys changed as well, given as the members of a JSON object.
    void StartTuned(std::string_view keys = "");
    /// Goes on to load the race. From there a test may place the bikes by hand and film them without running frames.
    void LoadRace(std::string_view keys = "");

    /// Makes the next updates take this long.
    static void SetFrameTime(float seconds);
    static CameraView Film(float seconds = 0);
    static void Place(Racer& racer, float y, float speed = 0);

    static CameraDirector& Director() { return CameraDirector::GetInstance(); }
    static CameraPtr Kept(Slot slot) { return Director().gameCamerasContainer.GetCamera(slot); }
    static Racer& Player() { return *Race().player; }
    static Racer& Enemy() { return *Race().enemy; }

private:
    TemporaryFolder content_;
};

/// Looks from its position at `target`.
testing::Matcher<CameraView> LooksFrom(Vec3 position, Vec3 target);

}  // namespace quartermile
