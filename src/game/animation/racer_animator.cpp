/*
 * Builds the parts of the animation graph that a bike and its rider share, out of the clips the
 * racer brings along. `Init` fills the clip map by name, and the later steps look up their states
 * there. `CreateStartSequence` makes the base layer, so it must run before rotate reactions or
 * wheelies are added. The rules copy `wheelieEffect` and `burnoutDelay` as they are made, so
 * setting either afterwards leaves the graph unchanged.
 */
#include "game/animation/racer_animator.h"

#include "game/animation/transition_rules.h"
#include "host/engine/assertion.h"
#include "host/engine/format.h"

namespace quartermile {

void RacerAnimator::Init() {
    StateMachineAnimator::Init();
    LoadAnimations();
}

bool RacerAnimator::HasAnimation(std::string_view name) const {
    const auto found = animations_.find(name);
    // An entry without an animation counts as missing.
    return found != animations_.end() && found->second.animation;
}

const ClipEntry& RacerAnimator::RequireClip(std::string_view name) const {
    if (!HasAnimation(name)) AssertionFailed(Format("the racer has no clip \"%s\"", name));
    return animations_.find(name)->second;
}

void RacerAnimator::CreateStartSequence() {
    constexpr std::string_view kCinematic = "prerace_cinematic";
    // The transitions hold only views of their names, so this string must live until
    // `AddTransitions` returns.
    const std::string startBlock = ForRole("start");

    // A missing or empty cinematic is left out, and the graph begins at the start block.
    if (HasAnimation(kCinematic) && !RequireClip(kCinematic).animation->IsEmpty()) {
        CreateLayer(kBaseLayerName, RequireClip(kCinematic));
        AddTransitions({
            {kCinematic, startBlock, std::make_shared<TransitionCondition>(0.0f, true)},
            {kCinematic, startBlock, std::make_shared<CinematicSkippedRule>(0.0f, false)},
        });
    } else {
        CreateLayer(kBaseLayerName, RequireClip(startBlock));
    }

    // Keeps no state, so two transitions can share it. The start block has no such exit here: it
    // passes through "start_throttle" first, even if the race is already running.
    const auto raceStart = std::make_shared<RaceStartedRule>(0.2f);
    AddTransitions({
        {startBlock, "start_throttle", std::make_shared<BurnoutPhaseStartedRule>(0.3f, burnoutDelay)},
        {"start_throttle", "start_free", end_},
        {"start_free", "start_throttle", std::make_shared<ThrottleOpenRule>(bike_)},
        {"start_free", "start", raceStart},
        {"start_throttle", "start", raceStart},
        {"start", "idle", end_},
    });
}

void RacerAnimator::AddRotateReactions() {
    if (!HasRotateReactions()) return;
    const auto turnBack = [](DodgeSide side) { return std::make_shared<DodgeRule>(0.0f, true, side, true); };
    AddTransitions({
        {"idle", "reaction_rotate_left", turnBack(DodgeSide::Left)},
        {"idle", "reaction_rotate_right", turnBack(DodgeSide::Right)},
        {"reaction_rotate_left", "idle", end_},
        {"reaction_rotate_right", "idle", end_},
    });
}

void RacerAnimator::AddWheelie() {
    const auto enter = std::make_shared<WheelieRule>(true, wheelieEffect);
    // A rise that merely ends is noticed in "wheelie_idle"; of these transitions, only the one for
    // a lock cuts "wheelie_start" short.
    const auto emergencyExit = std::make_shared<WheelieEmergencyExitRule>(wheelieEffect);
    AddTransitions({
        {"start", "wheelie_start", enter},
        {"idle", "wheelie_start", enter},
        {"wheelie_start", "wheelie_idle", end_},
        {"wheelie_idle", "wheelie_end", std::make_shared<WheelieRule>(false, wheelieEffect)},
        {"wheelie_end", "idle", end_},
        {"wheelie_start", "wheelie_end", emergencyExit},
        {"wheelie_idle", "wheelie_end", emergencyExit},
    });
}

void RacerAnimator::AddTransitions(std::initializer_list<Transition> transitions) {
    AnimatorLayer& layer = GetBaseLayer();
    for (const auto& [from, to, condition] : transitions) {
        // Clips recur across the lists, so the graph joins up only if `AddState` gives one state
        // per clip.
        layer.AddTransition(layer.AddState(RequireClip(from)), layer.AddState(RequireClip(to)), condition);
    }
}

bool RacerAnimator::HasRotateReactions() const {
    return HasAnimation("reaction_rotate_left") && HasAnimation("reaction_rotate_right");
}

std::string RacerAnimator::ForRole(std::string_view stem) const {
    return Format("%s_%s", stem, bike_->isPlayer ? "player" : "enemy");
}

void RacerAnimator::LoadAnimations() {
    // Of two entries with the same name, the later wins.
    for (const ClipEntry& entry : bike_->animations) animations_.insert_or_assign(entry.name, entry);
}

}  // namespace quartermile
