#pragma once

#include <filesystem>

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

/// Throws the `SaveError` of `SavedEdition` when the save in `folder` is one of the other edition. It reads that save
/// alone, and changes nothing: a game can be refused before it takes the folder. A save that cannot be read is left to
/// the game, which tells what is wrong with it.
void RefuseOtherEditionIn(const std::filesystem::path& folder, const BuildConstants& constants);

}  // namespace quartermile
