#pragma once

#include "headless/saves/save_manager.h"

namespace quartermile {

/// Keeps the calendar time with the save, so that a game started again goes on from where its clock stood, and no
/// timer is longer than it was when the game ended. A clock that is already later, as the machine's is after a day
/// away, is left alone; a save without the time leaves it alone too.
class SavedClock final : private SaveSection {
public:
    explicit SavedClock(SaveManager& saves);

private:
    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;

    /// Where the clock started, from the machine's or the seed's.
    const double start_;
};

}  // namespace quartermile
