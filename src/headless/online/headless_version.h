/*
 * Answers "local" as the data center when online mode is on and there is an internet connection,
 * otherwise an empty string.
 */
#pragma once

#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/version.h"

namespace quartermile {

class HeadlessVersion final : public Version {
public:
    std::string GetDataCenter() const override {
        return Build().ONLINE_MODE && Game::GetInstance().HasInternetConnection() ? "local" : "";
    }
};

}  // namespace quartermile
