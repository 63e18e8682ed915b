#pragma once

#include "headless/saves/save_manager.h"

namespace quartermile {

struct BuildConstants;

/// Marks the save with the edition that writes it, as each edition has a game of its own: a save of the other one is
/// refused with a `SaveError` and left as it is. A save from before the mark loads in either, and has it once it is
/// written again.
class SavedEdition final : private SaveSection {
public:
    SavedEdition(SaveManager& saves, const World& world, const BuildConstants& constants);

private:
    void Reset() override {}
    void Load(const DataReader& data) override;
    Json Save() const override;

    const World& world_;
    const bool freemium_;
};

}  // namespace quartermile
