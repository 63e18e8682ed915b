#pragma once

#include <string_view>

namespace quartermile {

/// Whether the head of the step with this key should start by itself.
bool IsStepDue(std::string_view stepKey);
/// Stops profile saving and the interruptions.
void BeginStep();
/// Lets the profile be saved again, together with the step's key.
void PassStep(std::string_view stepKey);

/// Daily tasks and the children's-privacy questions of the freemium edition, which would break into a lesson.
void DisableInterruptions();
void EnableInterruptions();

}  // namespace quartermile
