/*
 * Builds and runs the clip graph of a rider: start sequence, gear shifts, rotate reactions,
 * wheelies and, where the clips exist, reactions to the gap between the racers. `Init` reads the
 * opponent from the race, so the racers must be set by then. `Update` refreshes the gap before the
 * transitions that depend on it, and poses the rider's model last.
 */
#include "game/animation/character_animator.h"

#include <algorithm>
#include <array>

#include "game/animation/blackboard_keys.h"
#include "game/animation/transition_rules.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

// The stem lacks the role's ending, "_player" or "_enemy".
struct GapReaction {
    std::string_view clipStem;
    PlayerRelativeOffset gap;
};

constexpr std::array kGapReactions{
    GapReaction{"reaction_chase_me", PlayerRelativeOffset::Win},
    GapReaction{"reaction_losing", PlayerRelativeOffset::Loose},
    GapReaction{"reaction_going_tight", PlayerRelativeOffset::Draw},
};

}  // namespace

void CharacterAnimator::Init() {
    RacerAnimator::Init();
    relativeOffsetChecker_ =
        std::make_shared<RelativeOffsetChecker>(bike_, bike_->isPlayer ? Race().enemy : Race().player);
    CreateBaseLayer();
}

void CharacterAnimator::Update() {
    relativeOffsetChecker_->Update();
    RacerAnimator::Update();
    // Lowered after the transitions have run, whether or not one took it. A shift during a clip
    // that has no way to "shift" is thus dropped, not played late.
    if (blackboard.GetBoolValue(AnimatorKeys::kShift)) blackboard.SetBoolValue(AnimatorKeys::kShift, false);
    Animate(bike_->characterModel);
}

void CharacterAnimator::CreateBaseLayer() {
    const auto shift = std::make_shared<ShiftRule>(0.2f);

    CreateStartSequence();
    AddTransitions({
        {"idle", "shift", shift},
        {"shift", "idle", end_},
    });
    AddRotateReactions();
    AddWheelie();
    if (!HasGapReactions()) return;

    // `nullopt` accepts either side: a dodge cuts the reaction short and returns the rider to
    // idle.
    const auto anyDodge = std::make_shared<DodgeRule>(0.1f, true, std::nullopt, false);
    for (const auto& [clipStem, gap] : kGapReactions) {
        const std::string reaction = ForRole(clipStem);
        AddTransitions({
            {"idle", reaction, std::make_shared<BikeRelativeOffsetChangedRule>(relativeOffsetChecker_, gap)},
            {reaction, "idle", end_},
            {reaction, "idle", anyDodge},
            {reaction, "shift", shift},
        });
    }
}

// The other role's clips count too, though they are never played.
bool CharacterAnimator::HasGapReactions() const {
    // All or nothing: three stems for two roles make six clips, and one missing clip leaves the
    // rider without any gap reaction.
    return std::ranges::all_of(kGapReactions, [this](const GapReaction& reaction) {
        const std::string stem(reaction.clipStem);
        return HasAnimation(stem + "_player") && HasAnimation(stem + "_enemy");
    });
}

}  // namespace quartermile
