#pragma once

#include <optional>

#include "headless/saves/save_manager.h"

namespace quartermile {

/// The time nearest to `seconds` that a save holds, from 1970 to the end of 9999: where a new game starts when the
/// machine's clock is set outside them.
double NearestSavableTime(double seconds);

/// Keeps the calendar time with the save, and the machine's time of that save, so that a game started again goes on
/// from where its clock stood, by the time that the machine's clock has moved on since: no timer grows, and none stands
/// still between two runs. A machine's clock that went back adds nothing. `World::savedClockStart` says when the
/// machine's time does not count; the time that it did not count then is counted at the next start where it does.
/// Where it counts, a save from before the machine's time was kept goes on from the later of its time and the
/// machine's, as its clock then did.
class SavedClock final : private SaveSection {
public:
    SavedClock(SaveManager& saves, World& world);

private:
    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;

    /// None while the machine's clock is set outside the years that a save holds: it tells nothing then.
    std::optional<double> MachineTime() const;

    World& world_;
    /// `World::time` as the game started: the machine's time, the seed's, or where the game before it in this run
    /// ended.
    const double start_;
};

}  // namespace quartermile
