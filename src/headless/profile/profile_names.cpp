/*
 * Loads and saves the player's three names and picks which one to show.
 */
#include "headless/profile/profile_names.h"

#include <nlohmann/json.hpp>

#include "host/engine/format.h"
#include "host/engine/math_helpers.h"

namespace quartermile {

// The number is padded with zeros to four digits, so 42 gives "Rider0042".
ProfileNames::ProfileNames() : generatedName(Format("Rider%04d", MathHelpers::RandomIntRange(0, 10000))) {}

ProfileNames::ProfileNames(const DataReader& data)
    : nickName(data["nick"].String()), socialName(data["social"].String()), generatedName(data["generated"].String()) {}

Json ProfileNames::Save() const { return {{"nick", nickName}, {"social", socialName}, {"generated", generatedName}}; }

// The nickname goes before the social name, and the generated one is the last resort.
const std::string& ProfileNames::GetDisplayName() const {
    if (!nickName.empty()) return nickName;
    return socialName.empty() ? generatedName : socialName;
}

}  // namespace quartermile
