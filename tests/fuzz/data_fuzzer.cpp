// A data file, given as "data/NAME.json" on the first line and the file after it, is read and checked as a start
// reads and checks it: refused with a ContentError, or taken.

#include "fuzz_support.h"
#include "headless/content/content_folder.h"
#include "headless/headless_host.h"
#include "headless/world.h"
#include "host/engine/content_error.h"

using namespace quartermile;

namespace {

/// Starts the game as far as a start reads and checks its content.
void StartFrom(const ContentFolder& content) {
    World world{.storage = SaveStorage::InMemory(), .seed = 1};
    const HeadlessHost host(world, BuildConstants::Defaults(), content, {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nothing in data/ refers to the layouts, the states or the other languages, which would only slow each start.
    static const ScratchContent scratch({"data", "texts/en"});
    // Started once with the shipped files, which it keeps as read, so that a start parses only the file given.
    static const ContentFolder shipped = [] {
        scratch.Write("states/graph.json", R"({"start": "Lobby", "states": {"Lobby": {}}})");
        ContentFolder read(scratch.GetPath());
        StartFrom(read);
        return read;
    }();
    const std::optional<FileInput> input = SplitFileInput(BytesOf(data, size), "data/");
    if (!input) return -1;

    try {
        // A start reads every data file, so one that does not parse stops it before anything else is read.
        StartFrom(shipped.WithFile(input->path, input->bytes));
    } catch (const ContentError&) {
    }
    return 0;
}
