#pragma once

#include <string_view>

namespace quartermile {

/// Which bikes, helmets and trails the garage flags as new. It is saved with the profile.
class NewArrivalsStorage {
public:
    virtual ~NewArrivalsStorage() = default;

    /// False until the first `SetNew`.
    virtual bool IsInitialized() const = 0;
    virtual bool IsNew(std::string_view itemId) const = 0;
    virtual void SetNew(std::string_view itemId) = 0;
    virtual void SetOld(std::string_view itemId) = 0;
};

/// Whether the garage is to draw the player's eye to a bike.
struct BikePromosType {
    explicit BikePromosType(bool promote) : promoted(promote) {}

    bool promoted;
};

}  // namespace quartermile
