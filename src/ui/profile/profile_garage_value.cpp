/*
 * Adds up the garage value of each owned bike and stores the total in the shared record; without
 * bikes it is 0.
 */
#include "ui/profile/profile_garage_value.h"

#include "host/engine/log.h"
#include "host/services/game_data.h"
#include "host/services/player_profile.h"

namespace quartermile {

int ProfileGarageValue::Update() {
    WriteLog("ProfileGarageValue.Update");
    int sum = 0;
    for (const BikeId& bikeId : Profile().GetBikeIds()) sum += GameData::GetInstance().GetBike(bikeId).garageValue;
    GetInstance().summ = sum;
    return sum;
}

}  // namespace quartermile
