// A file of texts is read as the English ones, and every text is then used as a pattern, as screens use them:
// refused with a ContentError, or shown without harm.

#include "fuzz_support.h"
#include "headless/content/content_folder.h"
#include "host/engine/content_error.h"
#include "host/engine/engine.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"

using namespace quartermile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchContent content({});
    const ScratchContent::Swap swap(content, "texts/en/texts.json", BytesOf(data, size));
    Host host;
    InstallEngine(host, {});
    try {
        ContentFolder(content.GetPath()).FillEngine();
    } catch (const ContentError&) {
        return 0;
    }
    const Localizer& localizer = Localizer::GetInstance();
    for (const auto& [key, text] : DataReader::Parse(BytesOf(data, size), "texts.json").Members()) {
        Format(localizer.LocalizeStr(key), 12, "name", 1.5f, 7u, -3);
        localizer.Resolve("$" + key);
    }
    return 0;
}
