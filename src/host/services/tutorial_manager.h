#pragma once

#include <string_view>

#include "host/engine/blackboard.h"
#include "host/engine/host.h"

namespace quartermile {

class TutorialPoint;

/// Owns the tutorial points and keeps at most one of them active.
class TutorialManager : public Service<TutorialManager> {
public:
    /// The active point's `Destroy` and the named point's `Init` both run inside this call. The empty id names none.
    virtual void SetActivePoint(std::string_view id) = 0;
    /// The same, for a point that is at hand.
    virtual void SetTutorialPointActive(TutorialPoint& point) = 0;
    /// Stores the blackboard's keys now, also while profile saving is off.
    virtual void SaveProgress() = 0;

    /// Null while no tutorial leads the player.
    TutorialPoint* GetActivePoint() const { return activePoint_; }

    /// The keys that end in " passed" are saved; the others describe the present situation.
    Blackboard blackboard;

protected:
    TutorialPoint* activePoint_ = nullptr;
};

/// Set by the host once the profile is loaded and the first race is prepared.
inline constexpr std::string_view kDataPreparationFinished = "DataPreparationFinished";

}  // namespace quartermile
