#include "host/services/player_profile.h"

#include "host/engine/assertion.h"

namespace quartermile {

const progress::Season& PlayerProfile::GetSeason(int index) const {
    const std::vector<progress::Season>& seasons = GetSeasons();
    Assert(index >= 0 && index < std::ssize(seasons), "the profile has no such season");
    return seasons[index];
}

}  // namespace quartermile
