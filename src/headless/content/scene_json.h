#pragma once

#include "headless/content/content_folder.h"
#include "host/engine/animation/animation_clip.h"

namespace quartermile {

/// `[x, y, z]`.
Vec3 ReadVec3(const DataReader& value);

/// `{"name": ..., "clip": FILE NAME, "looped": ...}`; the clips must have been added.
ClipEntry ReadClipEntry(const DataReader& entry);

/// Gives the `ClipLoader` every clip of data/clips/. A file maps clip names to node tracks, and a track lists
/// keys `[frame, x, y, z]` or `[frame, x, y, z, pitch, roll, yaw]` in metres and degrees. The last key ends the clip.
void AddClips(const ContentFolder& content);

/// Checks what the chest scene reads of data/definitions/: its prefab, the room of the prefab's template, the prefab's
/// entities and the visuals that they name, as the scene reads some only when it is shown. Follows `AddClips`. Throws
/// `ContentError`.
void CheckPrefabDefinitions(const ContentFolder& content);

}  // namespace quartermile
