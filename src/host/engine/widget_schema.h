#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "host/engine/widgets/widget.h"

namespace quartermile {

/// The widget that an element of a layout file stands for; null for an unknown name.
WidgetPtr CreateWidget(std::string_view element);

/// The element that stands for widgets of `kind`, or the kind's own name for one that no element makes.
std::string ElementName(const std::type_info& kind);

/// Sets an attribute of a layout file on `widget`, or says what is wrong with it.
std::optional<std::string> ApplyAttribute(Widget& widget, std::string_view name, std::string_view value);

}  // namespace quartermile
