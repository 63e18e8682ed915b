#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "headless/content/data_reader.h"
#include "host/services/player_profile.h"

namespace quartermile {

/// The bikes, helmets and trails that the player owns.
class ProfileGarage {
public:
    /// Holds what a new player has.
    ProfileGarage();
    explicit ProfileGarage(const DataReader& data);
    Json Save() const;

    std::vector<BikeId> GetBikeIds() const;
    /// Null when the bike is not owned.
    const ObtainedBike* FindBike(std::string_view bikeId) const;
    /// The bike must be owned.
    const ObtainedBike& GetBike(std::string_view bikeId) const { return bikes_[IndexOf(bikeId)]; }
    ObtainedBike& GetBike(std::string_view bikeId) { return bikes_[IndexOf(bikeId)]; }
    /// The size of its tank is the game data's, whatever `bike` says.
    void AddBike(ObtainedBike bike);

    bool HasHelmet(std::string_view helmetId) const { return helmets_.contains(helmetId); }
    void AddHelmet(std::string_view helmetId);
    bool HasTrail(std::string_view nitroEffectId) const { return trails_.contains(nitroEffectId); }
    void AddTrail(std::string_view nitroEffectId);

    /// Whether any bike, helmet or trail belongs to the content pack.
    bool HasDownloadableItem() const;

private:
    void AddStartingKit();
    std::size_t IndexOf(std::string_view bikeId) const;

    std::vector<ObtainedBike> bikes_;
    std::set<HelmetId, std::less<>> helmets_;
    std::set<NitroEffectId, std::less<>> trails_;
};

}  // namespace quartermile
