#pragma once

namespace quartermile {

enum class TrackDifficulty { Easy = 0, Medium = 1, Hard = 2 };

/// How hard a race with this recommended rating is on the player's current bike. Equal ratings are always `Medium`.
TrackDifficulty GetTrackDifficulty(int recommendedRating);

}  // namespace quartermile
