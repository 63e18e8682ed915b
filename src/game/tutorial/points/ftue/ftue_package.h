#pragma once

namespace quartermile {

/// The first-time tutorial: four chains of points. Profile saving is off inside a step, so a game that is closed
/// resumes at the head of the step it was in.
void LoadFtuePackage();

/// The launch, shifting, the first chest and the first upgrade.
void LoadFtueStep1();
/// Nitro.
void LoadFtueStep2();
/// A race without a lesson.
void LoadFtueStep3();
/// The first boss and the first bike.
void LoadFtueStep4();

}  // namespace quartermile
