#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quartermile {

/// A fresh folder that is removed, with all in it, by the destructor.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& GetPath() const { return path_; }
    std::string Read(std::string_view file) const;
    void Write(std::string_view file, std::string_view bytes) const;
    /// Fills the folder with a copy of the shipped content.
    void CopyShippedContent() const;

private:
    std::filesystem::path path_;
};

}  // namespace quartermile
