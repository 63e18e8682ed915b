#pragma once

namespace quartermile {

class Widget;

/// Hides or shows the top bar's navigation and fuel. The currency button stays in sight, and is disabled instead.
void ChangeTopBarElementsVisibility(bool visibility);

/// Leaves RESUME as the only entry of a pause popup. Once for each popup.
void ProcessPauseWidget(Widget& pauseRoot);
/// The same for a replayed lesson, which keeps one more entry.
void ProcessRecollectionPauseWidget(Widget& pauseRoot);

}  // namespace quartermile
