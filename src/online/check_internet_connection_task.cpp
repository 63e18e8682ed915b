/*
 * Samples the connection at intervals and calls the owner when a sample differs from the last
 * known state.
 */
#include "online/check_internet_connection_task.h"

#include "host/engine/frame_clock.h"
#include "host/engine/log.h"
#include "host/services/game.h"

namespace quartermile {

// Sets the baseline, so the owner isn't told of the state at the start.
void CheckInternetConnectionTask::OnStart() { connected_ = Game::GetInstance().HasInternetConnection(); }

void CheckInternetConnectionTask::OnExecute() {
    sinceLastSample_ += FrameTime();
    if (sinceLastSample_ <= pollDelay_) return;
    sinceLastSample_ = 0;

    // A connection lost and regained between two samples goes unreported.
    if (Game::GetInstance().HasInternetConnection() == connected_) return;
    connected_ = !connected_;
    if (connected_) {
        WriteLog("CheckInternetConnectionTask:OnInternetConnectionDiscovered");
        owner_.OnInternetConnectionDiscovered();
    } else {
        WriteLog("CheckInternetConnectionTask:OnInternetConnectionLost");
        owner_.OnInternetConnectionLost();
    }
}

}  // namespace quartermile
