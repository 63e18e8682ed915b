#pragma once

#include <map>

#include "host/engine/host.h"

namespace quartermile {

enum class PostEffectKind { MotionBlur };

struct PostEffect {
    bool enabled = false;
};

/// What is done to the picture after it is drawn. A weak device may lack any of the effects.
class PostEffectStack final : public Service<PostEffectStack> {
public:
    /// Null when there is none of that kind.
    PostEffect* GetEffect(PostEffectKind kind) {
        const auto found = effects_.find(kind);
        return found == effects_.end() ? nullptr : &found->second;
    }

    void Add(PostEffectKind kind) { effects_.try_emplace(kind); }
    void Remove(PostEffectKind kind) { effects_.erase(kind); }

private:
    std::map<PostEffectKind, PostEffect> effects_;
};

}  // namespace quartermile
