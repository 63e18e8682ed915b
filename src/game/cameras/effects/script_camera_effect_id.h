#pragma once

namespace quartermile {

/// The ids by which a camera's modifiers are found. The engine knows them as plain integers.
struct ScriptCameraEffectId {
    enum : int {
        Slowmotion = 1,
        YawLimit,
        Tremble,
        Zoom,
        ActionPhaseZoom,
        BrownianMotion,
        EnemyFollow,
        TrafficDodgeReaction,
        GearBoxZoom,
        NitroBreakaway,
    };
};

}  // namespace quartermile
