/*
 * Advances the clips playing on an entity and announces the end of each unlooped one. Channels
 * that have ended or been stopped leave the list after the next advance.
 */
#include "host/engine/animation/entity_animator.h"

#include "host/engine/assertion.h"

namespace quartermile {

void AnimationChannel::Advance(float seconds) {
    // A looped channel keeps no time here and plays until it is stopped.
    if (!playing_ || looped_) return;
    time_ += seconds;
    if (time_ < clip_->duration) return;
    // Cleared before the event, so a handler already sees the channel as ended.
    playing_ = false;
    Dispatch(ClipEndedEvent{});
}

AnimationChannelPtr EntityAnimator::PlayAnimation(AnimationClipPtr clip, bool looped, bool exclusive) {
    Assert(clip != nullptr, "the clip to play is missing");
    if (exclusive) {
        for (const AnimationChannelPtr& channel : channels_) channel->Stop();
    }
    return channels_.emplace_back(std::make_shared<AnimationChannel>(std::move(clip), looped));
}

void EntityAnimator::Advance(float seconds) {
    // Over a copy: a handler may play another clip.
    for (const AnimationChannelPtr& channel : std::vector(channels_)) channel->Advance(seconds * speed);
    std::erase_if(channels_, [](const AnimationChannelPtr& channel) { return !channel->IsPlaying(); });
}

}  // namespace quartermile
