#include "headless/saves/save_manager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "headless/saves/save_file.h"
#include "headless/world.h"
#include "host/engine/assertion.h"
#include "host/engine/content_error.h"
#include "host/engine/format.h"

namespace quartermile {

SaveManager::SaveManager(World& world) : world_(world) {}

SaveManager::~SaveManager() = default;

void SaveManager::Add(std::string name, SaveSection& section, SavePolicy policy) {
    Assert(std::ranges::count(entries_, name, &Entry::name) == 0, "two sections of the save are named " + name);
    entries_.push_back({std::move(name), &section, policy});
}

void SaveManager::Restore() {
    if (!world_.storage->IsHeld()) {
        // The save is chosen before the storage is taken, so that one that the game refuses, such as a save of the
        // other edition, leaves everything as it was.
        Choose(Choosing::Only);
        if (std::optional<std::string> notice = world_.storage->Hold()) world_.notices.push_back(std::move(*notice));
    }
    // Again once it is held, as another game may have written meanwhile.
    Choose(Choosing::AndGoingOn);
}

void SaveManager::Choose(Choosing choosing) {
    const std::optional<std::string> bytes = world_.storage->Read(kSaveName);
    if (!bytes) {
        RestorePrevious(std::nullopt, choosing);
    } else if (const auto problem = TryLoad(kSaveName, *bytes)) {
        RestorePrevious(problem, choosing);
    } else if (choosing == Choosing::AndGoingOn) {
        SetPreviousAsideIfDamaged();
    }
}

void SaveManager::Flush() {
    if (!stored_ || !std::exchange(changed_, false)) return;

    for (const Entry& entry : entries_) {
        if (profileSavingEnabled_ || entry.policy == SavePolicy::Always) (*stored_)[entry.name] = entry.section->Save();
    }
    std::string bytes = EncodeSave(*stored_);
    if (bytes == written_) return;

    try {
        // A copy rather than a rename, so that there is no moment without a save.
        if (!written_.empty()) world_.storage->Write(kPreviousSaveName, written_);
        world_.storage->Write(kSaveName, bytes);
        written_ = std::move(bytes);
    } catch (const SaveError& error) {
        world_.notices.push_back(Format("The game could not be saved: %s", error.what()));
    }
}

void SaveManager::SetProfileSavingEnabled(bool enabled) {
    if (enabled == profileSavingEnabled_) return;
    MarkChanged();
    if (!enabled) Flush();
    profileSavingEnabled_ = enabled;
}

Json SaveManager::ExportProfile() const {
    Json sections = Json::object();
    for (const Entry& entry : entries_) {
        if (entry.policy == SavePolicy::WithProfile) sections[entry.name] = entry.section->Save();
    }
    return sections;
}

void SaveManager::ReplaceProfile(const DataReader& sections) {
    if (!sections.GetJson().is_object()) sections.Fail("expected an object");
    Flush();
    const DataReader before(ExportProfile(), "the running game");
    try {
        LoadProfile(sections);
    } catch (const ContentError&) {
        LoadProfile(before);
        throw;
    }
    KeepReplacedSave();
    MarkChanged();
    Flush();
}

/// The backup alone would not do: it lasts only until the next write.
void SaveManager::KeepReplacedSave() {
    try {
        if (!written_.empty()) world_.storage->Write(kReplacedSaveName, written_);
    } catch (const SaveError& error) {
        world_.notices.push_back(Format("The old profile could not be kept: %s", error.what()));
    }
}

void SaveManager::LoadSection(const Entry& entry, const DataReader& sections) {
    entry.section->Reset();
    // A save from before the section gained a key gives that key the value that a new player has.
    if (const auto data = sections.Find(entry.name)) entry.section->Load(data->WithDefaults(entry.section->Save()));
}

void SaveManager::LoadProfile(const DataReader& sections) {
    for (const Entry& entry : entries_) {
        if (entry.policy == SavePolicy::WithProfile) LoadSection(entry, sections);
    }
}

std::optional<std::string> SaveManager::TryLoad(std::string_view name, const std::string& bytes) {
    try {
        const DataReader sections = DecodeSave(bytes, world_.storage->Describe(name));
        for (const Entry& entry : entries_) LoadSection(entry, sections);
        stored_ = std::make_unique<Json>(sections.GetJson());
        written_ = bytes;
        return std::nullopt;
    } catch (const ContentError& error) {
        return error.what();
    }
}

/// `problem` is what is wrong with the latest save; none when it is missing.
void SaveManager::RestorePrevious(const std::optional<std::string>& problem, Choosing choosing) {
    const std::optional<std::string> bytes = world_.storage->Read(kPreviousSaveName);
    if (!bytes && !problem) {
        for (const Entry& entry : entries_) entry.section->Reset();
        stored_ = std::make_unique<Json>(Json::object());
        MarkChanged();
        return;
    }

    const std::string reason = problem.value_or(world_.storage->Describe(kSaveName) + ": missing");
    // The files stay where they are, or the next start would take the player for a new one.
    if (const auto obstacle = bytes ? TryLoad(kPreviousSaveName, *bytes) : "there is no save before it") {
        throw SaveError(Format("%s; %s. To begin a new game, move the saves out of their folder.", reason, *obstacle));
    }
    if (choosing == Choosing::Only) return;

    // Nothing may be saved until the damaged file is out of the way.
    std::unique_ptr<Json> sections = std::move(stored_);
    const std::string kept = problem ? Format(" It is kept as %s.", SetAside(kSaveName)) : "";
    world_.storage->Write(kSaveName, *bytes);
    stored_ = std::move(sections);
    world_.notices.push_back(Format("%s.%s The game goes on from the save before it.", reason, kept));
}

void SaveManager::SetPreviousAsideIfDamaged() {
    const std::optional<std::string> bytes = world_.storage->Read(kPreviousSaveName);
    try {
        if (bytes) DecodeSave(*bytes, world_.storage->Describe(kPreviousSaveName));
    } catch (const ContentError& error) {
        world_.notices.push_back(Format("%s. It is kept as %s.", error.what(), SetAside(kPreviousSaveName)));
    }
}

std::string SaveManager::SetAside(std::string_view name) {
    for (int number = 1;; ++number) {
        const std::string freshName = Format("profile.set-aside-%d.sav", number);
        if (world_.storage->Read(freshName)) continue;
        world_.storage->Rename(name, freshName);
        return world_.storage->Describe(freshName);
    }
}

}  // namespace quartermile
