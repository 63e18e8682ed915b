#pragma once

#include <string_view>

#include "headless/profile/headless_profile.h"
#include "headless/saves/save_manager.h"
#include "host/engine/events.h"

namespace quartermile {

/// Owns the player's profile, keeps it in the save, and tells it of races and of time played.
class HeadlessProfileManager final : public PlayerProfileManager, private SaveSection, private EventReceiver {
public:
    /// Where a save, or a document of `SaveManager::ExportProfile`, holds the profile.
    static constexpr std::string_view kSectionName = "profile";

    HeadlessProfileManager();

    HeadlessProfile& GetProfile() override { return profile_; }
    void SaveProfile() override;
    void DisableProfileSaving() override;
    void EnableProfileSaving() override;

private:
    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;

    void OnClockTicked();
    void OnRaceDecided();

    HeadlessProfile profile_;
    float uncountedPlayTime_ = 0;
};

/// The player's profile, with what only the host may do to it.
inline HeadlessProfile& HostedProfile() { return Hosted<HeadlessProfileManager>().GetProfile(); }

}  // namespace quartermile
