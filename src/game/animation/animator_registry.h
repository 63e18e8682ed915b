#pragma once

#include <memory>

#include "game/animation/bike_animator.h"
#include "game/animation/character_animator.h"

namespace quartermile {

// Each racer's animators, by its id. Null stands for none, both ways.

void SetBikeAnimator(const Racer& racer, std::shared_ptr<BikeAnimator> animator);
std::shared_ptr<BikeAnimator> GetBikeAnimator(const Racer& racer);

void SetCharacterAnimator(const Racer& racer, std::shared_ptr<CharacterAnimator> animator);
std::shared_ptr<CharacterAnimator> GetCharacterAnimator(const Racer& racer);

}  // namespace quartermile
