#pragma once

#include <optional>

#include "host/services/app_utils.h"

namespace quartermile {

/// Ends no process. It logs the request and says when the run is over; whoever drives the host then starts the next.
class HeadlessAppUtils final : public AppUtils {
public:
    /// Registers the popup behind which the player waits for a restart.
    HeadlessAppUtils();

    void ScheduleRestart() override;
    void ExitApplication(bool restart) override;
    std::string SecondsToTimeString(int seconds) const override;

    bool IsRunOver() const;

private:
    /// By the wall clock.
    std::optional<double> endOfRun_;
};

}  // namespace quartermile
