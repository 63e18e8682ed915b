#pragma once

#include <string>
#include <typeinfo>

namespace quartermile {

/// The type's name as the code inside the namespace writes it, such as `Cheats::CheatParams`, for a message.
std::string TypeName(const std::type_info& type);

}  // namespace quartermile
