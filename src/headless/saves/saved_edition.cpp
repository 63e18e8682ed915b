/*
 * Stamps each save with the name of the running edition and, on loading, throws a `SaveError` when
 * the saved name is that of the other one. `Save` writes and `Load` looks up the name in the same
 * table, and the comparison is made on the flag that its position stands for.
 */
#include "headless/saves/saved_edition.h"

#include <array>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "headless/saves/save_file.h"
#include "headless/world.h"
#include "host/engine/format.h"
#include "host/services/build_constants.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSectionName = "edition";
/// By `VERSION_IS_FREEMIUM`.
constexpr std::array<std::string_view, 2> kEditionNames{"premium", "freemium"};

// The position is what `ReadEdition` turns back into the flag, 1 being freemium, so reordering the
// table means changing both.
std::string_view NameOf(bool freemium) { return kEditionNames[freemium ? 1 : 0]; }

/// Whether the saved edition is the freemium one.
bool ReadEdition(const DataReader& edition) { return edition.Named<int>(kEditionNames) == 1; }

void RefuseOther(const fs::path& folder, bool savedFreemium, bool freemium) {
    if (savedFreemium == freemium) return;
    throw SaveError(Format("the save folder %s holds a game of the %s edition, not of the %s edition", folder.string(),
                           NameOf(savedFreemium), NameOf(freemium)));
}

}  // namespace

SavedEdition::SavedEdition(SaveManager& saves, const World& world, const BuildConstants& constants)
    : world_(world), freemium_(constants.VERSION_IS_FREEMIUM) {
    saves.Add(std::string(kSectionName), *this, SavePolicy::Always);
}

// Nothing is stored here: a matching edition passes, and a different one ends in the throw.
void SavedEdition::Load(const DataReader& data) {
    // As the save is described, so is its folder.
    RefuseOther(fs::path(world_.storage->Describe(kSaveName)).parent_path(), ReadEdition(data), freemium_);
}

Json SavedEdition::Save() const { return NameOf(freemium_); }

}  // namespace quartermile
