#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_folder.h"

namespace quartermile {

/// What a fuzz target was given.
inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

class Host;

/// A host with the engine, the build constants and no content, for a reader that needs the engine's facilities. Started
/// on the first call.
Host& RunningEngine();

/// An input that stands for one content file: its path below content/ on the first line, then its bytes.
struct FileInput {
    std::string path;
    std::string_view bytes;
};

/// None unless the first line names one of the shipped files below `folder`, so that mutations of the name cost
/// nothing.
std::optional<FileInput> SplitFileInput(std::string_view input, std::string_view folder);

/// A copy of some folders of the shipped content, in which a target puts the file that it was given. The other
/// folders of a content folder are there, empty.
class ScratchContent {
public:
    explicit ScratchContent(std::initializer_list<std::string_view> folders);

    std::string GetPath() const { return folder_.GetPath().string(); }
    void Write(std::string_view path, std::string_view bytes) const { folder_.Write(path, bytes); }

    /// Puts `bytes` in the place of the file, or adds it, until this dies.
    class Swap {
    public:
        Swap(const ScratchContent& content, std::string path, std::string_view bytes);
        Swap(const Swap&) = delete;
        Swap& operator=(const Swap&) = delete;
        ~Swap();

    private:
        const ScratchContent& content_;
        std::string path_;
        std::optional<std::string> shipped_;
    };

private:
    TemporaryFolder folder_;
};

}  // namespace quartermile
