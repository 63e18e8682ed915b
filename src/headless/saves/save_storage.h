#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quartermile {

/// A save that cannot be read or written.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Named files that outlast a run of the game. Every operation throws `SaveError` when it fails.
class SaveStorage {
public:
    virtual ~SaveStorage() = default;

    static std::unique_ptr<SaveStorage> InMemory();
    /// Makes the folder if need be, checks that it can be written, and holds it against other games while it lives.
    static std::unique_ptr<SaveStorage> InFolder(const std::string& directory);
    /// The same from `Hold` on. Until then it only reads, and the folder need not be there.
    static std::unique_ptr<SaveStorage> InFolderOnceHeld(const std::string& directory);

    /// Whether the game may write: false until `Hold` for a storage that waits for it.
    virtual bool IsHeld() const { return true; }
    /// Takes the storage for this game, before it writes anything. Answers with what the player is to be told, if
    /// anything.
    virtual std::optional<std::string> Hold() { return std::nullopt; }

    /// None when there is no such file.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// All or nothing, also when the process dies meanwhile.
    virtual void Write(std::string_view name, std::string_view bytes) = 0;
    virtual void Rename(std::string_view from, std::string_view to) = 0;
    /// The file as a message should name it.
    virtual std::string Describe(std::string_view name) const = 0;
};

}  // namespace quartermile
