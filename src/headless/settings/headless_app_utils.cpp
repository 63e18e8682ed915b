/*
 * Turns requests to restart or exit into a moment on the wall clock, which `IsRunOver` compares
 * with the present; the player is notified on the way.
 */
#include "headless/settings/headless_app_utils.h"

#include "headless/headless_game.h"
#include "headless/states/native_layout.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/wall_clock.h"

namespace quartermile {
namespace {

constexpr double kSecondsToRestart = 1;

double NowExactly() { return WallClock::GetInstance().NowExactly(); }

void Tell(std::string_view textKey) { Hosted<HeadlessGame>().Notify(Localize(textKey)); }

}  // namespace

HeadlessAppUtils::HeadlessAppUtils() { RegisterNativeLayout("WaitingPopUp", "popups/waiting"); }

void HeadlessAppUtils::ScheduleRestart() {
    WriteLog("AppUtils: restart scheduled");
    // The first end stands: repeated requests neither put it off nor notify again.
    if (endOfRun_) return;
    Tell("STR_APP_RESTARTS");
    endOfRun_ = NowExactly() + kSecondsToRestart;
}

void HeadlessAppUtils::ExitApplication(bool restart) {
    WriteLog("AppUtils: exit");
    Tell(restart ? "STR_APP_RESTARTS" : "STR_APP_EXITS");
    // Overwrites a scheduled restart, so the run is over at once instead of after the second's
    // wait.
    endOfRun_ = NowExactly();
}

std::string HeadlessAppUtils::SecondsToTimeString(int seconds) const {
    // 3725 seconds give "1:02:05"; hours are not wrapped into days.
    return Format("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool HeadlessAppUtils::IsRunOver() const { return endOfRun_ && NowExactly() >= *endOfRun_; }

}  // namespace quartermile
