#pragma once

#include <memory>
#include <optional>

#include "game/cameras/effects/framing_effects.h"
#include "game/cameras/effects/slowmotion_effect.h"
#include "game/cameras/effects/tremble_effect.h"

namespace quartermile {

/// Stands beside the track before the finish line and watches the player come in: in slow motion, zooming, and
/// trembling once the bike has passed.
class FinishCamera final : public CustomCamera {
public:
    /// Needs a loaded race level. On one without a finish line it has no place to stand, and does nothing.
    FinishCamera();

    /// Switches the slow motion and the zoom.
    void SetupSlowmotion(bool enableSlowmotion);
    void Update() override;

private:
    void StartTrembleFadeout();

    std::weak_ptr<const Racer> player_;
    std::optional<Vec3> cameraPosition_;
    RangeMapper zoomFactorMapper_;
    bool enableSlowmotion_ = false;
    bool trembleFadeoutTriggered_ = false;

    std::shared_ptr<SlowmotionEffect> slowmotionEffect_;
    std::shared_ptr<ZoomEffect> zoomEffect_;
    std::shared_ptr<TrembleEffect> trembleEffect_;
    TaskGroup tasks_;
};

}  // namespace quartermile
