#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/host.h"
#include "host/engine/scene/transforms.h"

namespace quartermile {

/// The poses of one node over time: linear between its keys, and holding its ends.
struct NodeTrack {
    struct Key {
        float time = 0;
        NodePose pose;
    };

    NodePose Sample(float seconds) const;

    std::string node;
    /// At least one, in rising order of time.
    std::vector<Key> keys;
};

/// Tracks for named nodes, of whichever model has them.
struct AnimationClip {
    bool IsEmpty() const { return tracks.empty(); }
    const NodeTrack* FindTrack(std::string_view node) const;
    /// The origin for a node without a track.
    Vec3 SampleNodePos(std::string_view node, float seconds) const;

    /// Seconds.
    float duration = 0;
    std::vector<NodeTrack> tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// A clip that is read at chosen moments instead of being played.
using SampledClip = AnimationClip;

/// A clip as an entity lists it.
struct ClipEntry {
    std::string name;
    /// May be null.
    AnimationClipPtr animation;
    bool looped = false;
};

/// The clips of the content, by file name.
class ClipLoader final : public Service<ClipLoader> {
public:
    /// Null for an unknown name.
    AnimationClipPtr Find(std::string_view fileName) const;
    /// A clip that must exist.
    AnimationClipPtr Load(std::string_view fileName) const;

    /// False when the name is taken.
    bool Add(std::string fileName, AnimationClip clip);

private:
    std::map<std::string, AnimationClipPtr, std::less<>> clips_;
};

}  // namespace quartermile
