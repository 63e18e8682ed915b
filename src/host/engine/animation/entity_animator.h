#pragma once

#include <memory>
#include <vector>

#include "host/engine/animation/animation_clip.h"
#include "host/engine/events.h"

namespace quartermile {

/// On the channel, once, when a clip that is not looped has run its length. A stopped channel sends none.
struct ClipEndedEvent {};

/// One playing of a clip.
class AnimationChannel final : public EventTarget {
public:
    AnimationChannel(AnimationClipPtr clip, bool looped) : clip_(std::move(clip)), looped_(looped) {}

    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    void Advance(float seconds);

private:
    AnimationClipPtr clip_;
    bool looped_;
    bool playing_ = true;
    float time_ = 0;
};

using AnimationChannelPtr = std::shared_ptr<AnimationChannel>;

/// Plays whole clips on an entity. This engine keeps their time and draws nothing.
class EntityAnimator {
public:
    /// An `exclusive` clip stops all others.
    AnimationChannelPtr PlayAnimation(AnimationClipPtr clip, bool looped, bool exclusive);
    void Advance(float seconds);

    float speed = 1;

private:
    std::vector<AnimationChannelPtr> channels_;
};

}  // namespace quartermile
