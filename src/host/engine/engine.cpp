/*
 * Sets up the engine's facilities on a host in one fixed sequence, handing the log sink, start
 * time and seed from the settings to the facilities that take them. The sequence also decides the
 * teardown, so moving a line changes what still exists when a facility is destroyed.
 */
#include "host/engine/engine.h"

#include "host/engine/animation/animation_clip.h"
#include "host/engine/cameras/camera_director.h"
#include "host/engine/cameras/post_effects.h"
#include "host/engine/census.h"
#include "host/engine/control_scheme.h"
#include "host/engine/frame_clock.h"
#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/math_helpers.h"
#include "host/engine/project_database.h"
#include "host/engine/screen_manager.h"
#include "host/engine/sound_player.h"
#include "host/engine/tasks.h"
#include "host/engine/touch_input.h"
#include "host/engine/wall_clock.h"
#include "host/engine/widget_loader.h"

namespace quartermile {

void InstallEngine(Host& host, EngineSettings settings) {
    // They die in the reverse order, so those that own objects of the game come last.
    host.Install<Census>();
    // The settings were taken by value, so the sink can be moved out; the start time and seed read
    // below are unaffected.
    host.Install<Log>(std::move(settings.logSink));
    host.Install<FrameClock>();
    host.Install<WallClock>(settings.startTime);
    host.Install<RandomSource>(settings.seed);
    host.Install<Localizer>();
    host.Install<SoundPlayer>();
    host.Install<ProjectDatabase>();
    host.Install<ClipLoader>();
    host.Install<WidgetLoader>();
    host.Install<PostEffectStack>();
    host.Install<CameraDirector>();
    host.Install<TaskScheduler>();
    host.Install<LayoutRegistry>();
    host.Install<ScreenManager>();
    host.Install<TouchInput>();
    // Installed last and so destroyed first, while everything above still exists.
    host.Install<ControlSchemeManager>();
}

}  // namespace quartermile
