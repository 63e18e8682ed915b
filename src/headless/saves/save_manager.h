#pragma once

#include <string>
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
    /// Follows a `Reset`. Checks all it reads, as a save may be damaged: throws `ContentError`. Sends no event.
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

    /// Sections are reset, loaded and saved in the order added. One that the file lacks is only reset.
    void Add(std::string name, SaveSection& section, SavePolicy policy = SavePolicy::WithProfile);

    /// Gives every section its saved state. A damaged save is set aside and the one before it is used, which the
    /// player is told. Throws `SaveError` when there is none before it.
    void Restore();

    /// Every change to a section is followed by this, which is cheap: the save is written when the frame ends.
    void MarkChanged() { changed_ = true; }
    /// Writes now, if anything changed. A failure is reported to the player, and tried again with the next change.
    void Flush();

    bool IsProfileSavingEnabled() const { return profileSavingEnabled_; }
    /// Switching it off first stores what has changed until then.
    void SetProfileSavingEnabled(bool enabled);

private:
    struct Entry {
        std::string name;
        SaveSection* section;
        SavePolicy policy;
    };

    World& world_;
    std::vector<Entry> entries_;
    bool changed_ = false;
    bool profileSavingEnabled_ = true;
};

}  // namespace quartermile
