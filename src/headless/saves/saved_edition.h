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

/// Throws the `SaveError` of `SavedEdition` when the save that a game in `folder` goes on from is one of the other
/// edition: the latest, or the one before it when the latest is missing or cannot be read. It reads those saves alone,
/// and changes nothing: a game can be refused before it takes the folder. What else is wrong with them is left to the
/// game, which tells it.
void RefuseOtherEditionIn(const std::filesystem::path& folder, const BuildConstants& constants);

}  // namespace quartermile
