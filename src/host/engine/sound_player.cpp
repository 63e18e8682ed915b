/*
 * A bounded queue of ids in which stopping empties it and an id counts as playing while still
 * queued.
 */
#include "host/engine/sound_player.h"

#include <algorithm>

namespace quartermile {
namespace {

constexpr std::size_t kSoundsKept = 256;

}  // namespace

void SoundPlayer::Play(std::string_view soundId) {
    // Playing a 257th sound drops the oldest.
    if (played_.size() == kSoundsKept) played_.pop_front();
    played_.emplace_back(soundId);
}

bool SoundPlayer::IsPlaying(std::string_view soundId) const { return std::ranges::count(played_, soundId) > 0; }

void SoundPlayer::StopAll(float /*fadeMs*/) { played_.clear(); }

}  // namespace quartermile
