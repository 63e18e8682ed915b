#pragma once

#include <string_view>

#include "host/engine/curves.h"
#include "host/engine/host.h"
#include "host/engine/vectors.h"

namespace quartermile {

/// Tuning values by key. A key that is missing, or of another type, fails an assertion.
class GlobalParams : public Service<GlobalParams> {
public:
    virtual bool GetBoolParam(std::string_view key) const = 0;
    virtual float GetFloatParam(std::string_view key) const = 0;
    virtual Vec2 GetVec2Param(std::string_view key) const = 0;
    virtual Vec3 GetVec3Param(std::string_view key) const = 0;
    virtual Easing GetEnumParam(std::string_view key) const = 0;

    /// The total prestige at which a player level begins.
    virtual int GetTotalPrestigeForLevel(int level) const = 0;
    /// The prestige that leads from a level to the next.
    virtual int GetPrestigePaceForLevel(int level) const = 0;
    virtual int GetMaxDeclaredPrestigeLevel() const = 0;
};

}  // namespace quartermile
