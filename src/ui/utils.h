#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/engine/widgets.h"

namespace quartermile {
namespace UI {

/// Writes the label `labelId` in each state of the button; a missing state or label is passed over.
void SetButtonText(const Widget& button, std::string_view labelId, std::string_view text);

/// Puts `widget` in the place of the direct child `placeholderId`, which must exist.
void ReplacePlaceholderWidget(Widget& container, std::string_view placeholderId, WidgetPtr widget);

}  // namespace UI

std::string StringJoin(std::span<const std::string> parts, std::string_view delimiter);

}  // namespace quartermile
