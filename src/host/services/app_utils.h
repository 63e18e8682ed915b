#pragma once

#include <string>

#include "host/engine/host.h"

namespace quartermile {

class AppUtils : public Service<AppUtils> {
public:
    /// The application closes and starts again shortly; until then it runs on.
    virtual void ScheduleRestart() = 0;
    virtual void ExitApplication(bool restart) = 0;
    /// "27:05:09"
    virtual std::string SecondsToTimeString(int seconds) const = 0;
};

}  // namespace quartermile
