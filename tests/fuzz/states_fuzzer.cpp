// A file of the state graph, given as "states/NAME.json" on the first line and the file after it, is read with the
// shipped others: refused with a ContentError, or taken.

#include "fuzz_support.h"
#include "headless/content/content_folder.h"
#include "headless/states/state_graph.h"
#include "host/engine/content_error.h"

using namespace quartermile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchContent content({"states"});
    RunningEngine();
    const std::optional<FileInput> input = SplitFileInput(BytesOf(data, size), "states/");
    if (!input) return -1;

    const ScratchContent::Swap swap(content, input->path, input->bytes);
    try {
        const StateGraph graph{ContentFolder(content.GetPath())};
    } catch (const ContentError&) {
    }
    return 0;
}
