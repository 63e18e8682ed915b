/*
 * Ties the player's profile to the save and to the host's events. The constructor registers the
 * profile as a save section and listens for clock ticks, decided races and the shutdown; the
 * handlers then pass play time and race results on to the profile.
 */
#include "headless/profile/headless_profile_manager.h"

#include <nlohmann/json.hpp>

#include "headless/host_events.h"
#include "host/engine/assertion.h"
#include "host/engine/frame_clock.h"
#include "host/services/game.h"
#include "host/services/game_session.h"

namespace quartermile {

HeadlessProfileManager::HeadlessProfileManager() {
    Hosted<SaveManager>().Add(std::string(kSectionName), *this);
    listeners_.Add<ClockTickedEvent, &HeadlessProfileManager::OnClockTicked>(Hosted<HostEvents>(), this);
    listeners_.Add<RaceDecidedEvent, &HeadlessProfileManager::OnRaceDecided>(Hosted<HostEvents>(), this);
    // For the play time, and as the last chance after a write that failed.
    listeners_.Add<GameShutdownEvent>(Game::GetInstance(), [] { Hosted<SaveManager>().MarkChanged(); });
}

void HeadlessProfileManager::SaveProfile() {
    Hosted<SaveManager>().MarkChanged();
    Hosted<SaveManager>().Flush();
}

void HeadlessProfileManager::DisableProfileSaving() { Hosted<SaveManager>().SetProfileSavingEnabled(false); }

void HeadlessProfileManager::EnableProfileSaving() { Hosted<SaveManager>().SetProfileSavingEnabled(true); }

void HeadlessProfileManager::Reset() { profile_ = HeadlessProfile(); }

// The new profile is complete before it is assigned, so a `ContentError` leaves the present one
// untouched. The object itself stays in place, so references from `GetProfile` remain valid.
void HeadlessProfileManager::Load(const DataReader& data) { profile_ = HeadlessProfile(data); }

Json HeadlessProfileManager::Save() const { return profile_.Save(); }

void HeadlessProfileManager::OnClockTicked() {
    uncountedPlayTime_ += RealFrameTime();
    // Only whole seconds are counted and the fraction is carried over: 0.75 held plus a frame of
    // 0.5 gives 1.25, so 1 is counted and 0.25 kept.
    const int seconds = static_cast<int>(uncountedPlayTime_);
    uncountedPlayTime_ -= static_cast<float>(seconds);
    profile_.AddPlayTime(seconds);
}

void HeadlessProfileManager::OnRaceDecided() {
    const std::optional<TrackData>& track = Session().currentTrack;
    if (!track) AssertionFailed("a race was run on a track that was not set up");
    profile_.RecordRace(CurrentRaceInfo(), *track, Race().playerRaceInfo);
}

}  // namespace quartermile
