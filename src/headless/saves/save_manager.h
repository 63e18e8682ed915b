#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/content/data_reader.h"

namespace quartermile {

struct World;

/// What one stand-in keeps in the save.
class SaveSection {
public:
    virtual ~SaveSection() = default;

    /// Becomes what a new player has.
    virtual void Reset() = 0;
    /// Follows a `Reset`. Checks all it reads, as a save may be damaged: throws `ContentError`. Sends no event. A key
    /// that a save from before it lacks reads as `Save` writes it after `Reset`.
    virtual void Load(const DataReader& data) = 0;
    virtual Json Save() const = 0;
};

enum class SavePolicy {
    /// Not written while profile saving is off.
    WithProfile,
    /// While profile saving is off, written beside the last saved profile.
    Always,
};

/// Keeps all sections in one file, so that they cannot fall out of step.
class SaveManager {
public:
    explicit SaveManager(World& world);
    ~SaveManager();

    /// Sections are reset, loaded and saved in the order added. One that the file lacks is only reset.
    void Add(std::string name, SaveSection& section, SavePolicy policy = SavePolicy::WithProfile);

    /// Gives every section its saved state, and then holds the storage. A damaged save is set aside and the one before
    /// it is used, which the player is told. Throws `SaveError`, and touches nothing, when there is none before it or
    /// a section refuses the save that the game would go on from.
    void Restore();

    /// Every change to a section is followed by this, which is cheap: the save is written when the frame ends.
    void MarkChanged() { changed_ = true; }
    /// Writes now, if anything changed. A failure is reported to the player, and tried again with the next change.
    void Flush();

    bool IsProfileSavingEnabled() const { return profileSavingEnabled_; }
    /// Switching it off first stores what has changed until then.
    void SetProfileSavingEnabled(bool enabled);

    /// The `WithProfile` sections as they are now, by name: what a cloud save holds.
    Json ExportProfile() const;
    /// Loads the `WithProfile` sections from such a document and saves, the old save becoming the one before.
    /// Sends no event. Throws `ContentError`, having changed nothing, when the document is damaged.
    void ReplaceProfile(const DataReader& sections);

private:
    struct Entry {
        std::string name;
        SaveSection* section;
        SavePolicy policy;
    };

    enum class Choosing {
        /// Loads the sections, and changes no file.
        Only,
        /// Sets aside what cannot be used.
        AndGoingOn,
    };

    void Choose(Choosing choosing);
    static void LoadSection(const Entry& entry, const DataReader& sections);
    void KeepReplacedSave();
    void LoadProfile(const DataReader& sections);
    /// Answers with what is wrong when the save cannot be used.
    std::optional<std::string> TryLoad(std::string_view name, const std::string& bytes);
    void RestorePrevious(const std::optional<std::string>& problem, Choosing choosing);
    void SetPreviousAsideIfDamaged();
    /// Answers with where the file now is.
    std::string SetAside(std::string_view name);

    World& world_;
    std::vector<Entry> entries_;
    /// What the save should hold, with any section that this build does not know. Null until `Restore` succeeds.
    std::unique_ptr<Json> stored_;
    /// The file as last read or written; empty when there is none yet.
    std::string written_;
    bool changed_ = false;
    bool profileSavingEnabled_ = true;
};

}  // namespace quartermile
