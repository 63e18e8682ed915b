#include "fuzz_support.h"

#include <filesystem>
#include <system_error>

#include "console/options.h"
#include "host/engine/engine.h"
#include "host/services/build_constants.h"

namespace quartermile {

namespace fs = std::filesystem;

Host& RunningEngine() {
    static Host& host = []() -> Host& {
        Host& started = *new Host;
        InstallEngine(started, {});
        started.Install<BuildConstants>(BuildConstants::Defaults());
        return started;
    }();
    return host;
}

std::optional<FileInput> SplitFileInput(std::string_view input, std::string_view folder) {
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::string_view path = input.substr(0, lineEnd);
    if (!path.starts_with(folder) || path.find("..") != std::string_view::npos) return std::nullopt;

    std::error_code error;
    if (!fs::is_regular_file(fs::path(DefaultContentDirectory()) / path, error)) return std::nullopt;
    return FileInput{std::string(path), input.substr(lineEnd + 1)};
}

ScratchContent::ScratchContent(std::initializer_list<std::string_view> folders) {
    const fs::path shipped = DefaultContentDirectory();
    for (const std::string_view folder :
         {"data/clips", "data/definitions", "data/params", "layouts", "states", "texts/en"}) {
        fs::create_directories(folder_.GetPath() / folder);
    }
    for (const std::string_view folder : folders) {
        fs::create_directories(folder_.GetPath() / folder);
        fs::copy(shipped / folder, folder_.GetPath() / folder, fs::copy_options::recursive);
    }
}

ScratchContent::Swap::Swap(const ScratchContent& content, std::string path, std::string_view bytes)
    : content_(content), path_(std::move(path)) {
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
