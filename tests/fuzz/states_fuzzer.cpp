// A file of the state graph, given as "states/NAME.json" on the first line and the file after it, is read with the
// shipped others: refused with a ContentError, also for what the game takes for granted of the graph, or taken.

#include "console/options.h"
#include "fuzz_support.h"
#include "headless/content/content_folder.h"
#include "headless/states/graph_needs.h"
#include "headless/states/state_graph.h"
#include "host/engine/content_error.h"

using namespace quartermile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ContentFolder content(DefaultContentDirectory());
    // Read once, as reading them again for every input would take most of its time.
    static const std::vector<DataReader> shipped = content.ReadAll("states");
    RunningEngine();
    const std::optional<FileInput> input = SplitFileInput(BytesOf(data, size), "states/");
    if (!input) return -1;

    std::vector<DataReader> files = shipped;
    try {
        for (DataReader& file : files) {
            if (file.GetPlace() == content.PathOf(input->path)) file = DataReader::Parse(input->bytes, file.GetPlace());
        }
        const StateGraph graph(files, content.PathOf("states"));
        CheckGraphNeeds(graph);
    } catch (const ContentError&) {
    }
    return 0;
}
