// A data file, given as "data/NAME.json" on the first line and the file after it, is read and checked as a start
// reads and checks it: refused with a ContentError, or taken.

#include "fuzz_support.h"
#include "headless/headless_host.h"
#include "headless/world.h"
#include "host/engine/content_error.h"

using namespace quartermile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nothing in data/ refers to the layouts, the states or the other languages, which would only slow each start.
    static const ScratchContent content({"data", "texts/en"});
    static const bool hasGraph =
        (content.Write("states/graph.json", R"({"start": "Lobby", "states": {"Lobby": {}}})"), true);
    const std::optional<FileInput> input = SplitFileInput(BytesOf(data, size), "data/");
    if (!input || !hasGraph) return -1;

    const ScratchContent::Swap swap(content, input->path, input->bytes);
    World world{.storage = SaveStorage::InMemory(), .seed = 1};
    try {
        HeadlessHost host(world, BuildConstants::Defaults(), content.GetPath(), {});
    } catch (const ContentError&) {
    }
    return 0;
}
