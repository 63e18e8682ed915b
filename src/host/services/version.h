#pragma once

#include <string>

#include "host/engine/host.h"

namespace quartermile {

class Version : public Service<Version> {
public:
    /// The online data centre that serves this game; empty when there is none.
    virtual std::string GetDataCenter() const = 0;
};

}  // namespace quartermile
