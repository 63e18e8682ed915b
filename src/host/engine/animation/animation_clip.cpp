/*
 * Works out the pose of a node at a given time and keeps the loaded clips by file name. `Find`
 * tolerates an unknown name, while `Load` fails an assertion on it.
 */
#include "host/engine/animation/animation_clip.h"

#include <algorithm>

#include "host/engine/assertion.h"

namespace quartermile {

NodePose NodeTrack::Sample(float seconds) const {
    // Finds the first key later than the given time, so a time that equals a key's counts as the
    // start of the stretch after it. The divisor below is therefore above zero. Between keys at 0
    // and 2 seconds, 0.5 gives a weight of 0.25.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (next == keys.begin()) return next->pose;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    return Blend(last.pose, next->pose, (seconds - last.time) / (next->time - last.time));
}

const NodeTrack* AnimationClip::FindTrack(std::string_view node) const {
    const auto found = std::ranges::find(tracks, node, &NodeTrack::node);
    return found == tracks.end() ? nullptr : &*found;
}

Vec3 AnimationClip::SampleNodePos(std::string_view node, float seconds) const {
    const NodeTrack* track = FindTrack(node);
    return track ? track->Sample(seconds).position : Vec3{};
}

AnimationClipPtr ClipLoader::Find(std::string_view fileName) const {
    const auto found = clips_.find(fileName);
    return found == clips_.end() ? nullptr : found->second;
}

AnimationClipPtr ClipLoader::Load(std::string_view fileName) const {
    AnimationClipPtr clip = Find(fileName);
    if (!clip) AssertionFailed("there is no clip \"" + std::string(fileName) + '"');
    return clip;
}

bool ClipLoader::Add(std::string fileName, AnimationClip clip) {
    return clips_.emplace(std::move(fileName), std::make_shared<AnimationClip>(std::move(clip))).second;
}

}  // namespace quartermile
