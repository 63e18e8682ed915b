// The sections of a save, that is what follows its checksum, given with a checksum to match: a start must refuse them
// with a message, or take them and save them again in a way that the next start takes as they were.

#include <nlohmann/json.hpp>

#include "console/driver.h"
#include "fuzz_support.h"
#include "headless/saves/save_file.h"
#include "headless/saves/save_manager.h"
#include "host/engine/assertion.h"

using namespace quartermile;

namespace {

/// Restores the game from a save alone, as a start does; false when the game refuses it.
bool RestoreFrom(World& world, const std::string& save) {
    world.storage = SaveStorage::InMemory();
    world.storage->Write(kSaveName, save);
    world.notices.clear();
    try {
        Hosted<SaveManager>().Restore();
        return true;
    } catch (const SaveError&) {
        return false;
    }
}

/// What the game saves of itself now.
std::string SaveNow(World& world) {
    Hosted<SaveManager>().MarkChanged();
    Hosted<SaveManager>().Flush();
    return world.storage->Read(kSaveName).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The machine's clock stands still, as each save holds its time, which would otherwise differ between two saves.
    static Driver& driver = *new Driver(Options{.seed = 1, .machineTime = [] { return 1'800'000'000.0; }});
    const Json sections = Json::parse(BytesOf(data, size), nullptr, false);
    if (sections.is_discarded()) return -1;

    World& world = driver.GetWorld();
    if (!RestoreFrom(world, EncodeSave(sections))) return 0;
    const std::string saved = SaveNow(world);
    Assert(RestoreFrom(world, saved) && world.notices.empty(), "the game refuses the save that it wrote");
    Assert(SaveNow(world) == saved, "the game saves another profile than the one that it loaded");
    return 0;
}
