/*
 * Supplies the fuzzers with an engine, a parser for inputs that name a content file, and a
 * temporary copy of the content. An input is accepted only if its first line names a shipped file,
 * and a swap puts such a file into the copy for as long as the swap lives.
 */
#include "fuzz_support.h"

#include <filesystem>
#include <set>

#include "console/options.h"
#include "host/engine/engine.h"
#include "host/services/build_constants.h"

namespace quartermile {

namespace fs = std::filesystem;

Host& RunningEngine() {
    static Host& host = []() -> Host& {
        // Never deleted, so the host remains usable while static objects are destroyed at exit.
        Host& started = *new Host;
        InstallEngine(started, {});
        started.Install<BuildConstants>(BuildConstants::Defaults());
        return started;
    }();
    return host;
}

std::optional<FileInput> SplitFileInput(std::string_view input, std::string_view folder) {
    static const std::set<std::string, std::less<>> shipped = [] {
        const fs::path content = DefaultContentDirectory();
        std::set<std::string, std::less<>> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
            if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(content).generic_string());
        }
        return files;
    }();
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::string_view path = input.substr(0, lineEnd);
    // The name must match a shipped path exactly, so "data/../x" is refused even though it starts
    // with "data/". Later line breaks stay in the file's bytes.
    if (!path.starts_with(folder) || !shipped.contains(path)) return std::nullopt;
    return FileInput{std::string(path), input.substr(lineEnd + 1)};
}

ScratchContent::ScratchContent(std::initializer_list<std::string_view> folders) {
    const fs::path shipped = DefaultContentDirectory();
    for (const std::string_view folder :
         {"data/clips", "data/definitions", "data/params", "layouts", "states", "texts/en"}) {
        fs::create_directories(folder_.GetPath() / folder);
    }
    // Copying does not overwrite, so a folder listed twice, or along with its parent, throws at
    // the first file that is already there.
    for (const std::string_view folder : folders) {
        fs::create_directories(folder_.GetPath() / folder);
        fs::copy(shipped / folder, folder_.GetPath() / folder, fs::copy_options::recursive);
    }
}

ScratchContent::Swap::Swap(const ScratchContent& content, std::string path, std::string_view bytes)
    : content_(content), path_(std::move(path)) {
    // The old bytes must be read before the write replaces them. Nested swaps of one path have to
    // end in reverse order, or the wrong bytes are restored.
    if (fs::exists(content_.folder_.GetPath() / path_)) shipped_ = content_.folder_.Read(path_);
    content_.folder_.Write(path_, bytes);
}

ScratchContent::Swap::~Swap() {
    if (shipped_) {
        content_.folder_.Write(path_, *shipped_);
    } else {
        fs::remove(content_.folder_.GetPath() / path_);
    }
}

}  // namespace quartermile
