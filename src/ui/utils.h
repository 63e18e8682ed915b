#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/widgets.h"

namespace quartermile {
namespace UI {

/// Whether the current language is the one that is written from right to left.
bool IsArabic();

/// Shows and enables the widget, or hides and disables it.
void SetOffered(Widget& widget, bool offered);

/// The widget `id` in each state of the button that has one.
std::vector<WidgetPtr> FindInButtonStates(const Widget& button, std::string_view id);

/// Writes the label `labelId` in each state of the button; a missing state or label is passed over.
void SetButtonText(const Widget& button, std::string_view labelId, std::string_view text);
/// The same for a text from outside the game, which is never taken for a key.
void SetButtonPlainText(const Widget& button, std::string_view labelId, std::string_view text);

/// Puts `widget` in the place of the direct child `placeholderId`, which must exist.
void ReplacePlaceholderWidget(Widget& container, std::string_view placeholderId, WidgetPtr widget);

}  // namespace UI

std::string StringJoin(std::span<const std::string> parts, std::string_view delimiter);

}  // namespace quartermile
