#pragma once

#include <string_view>

namespace quartermile {

/// What the host's confirmation dialog does when the player says yes.
enum class ConfirmAction { None, ApplyCCSave };

/// Where the session's blackboard holds it.
inline constexpr std::string_view kConfirmActionKey = "confirmAction";

}  // namespace quartermile
