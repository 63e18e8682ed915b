#pragma once

#include <array>
#include <string_view>

#include "host/services/cheat_params.h"
#include "host/services/game_option_params.h"

namespace quartermile {

/// The stand-in's game options are the developer switches that no command sets.
class HeadlessGameOptions final : public Cheats::GameOptionParams {
public:
    struct Option {
        /// Of its switch in the overlay.
        std::string_view widgetId;
        bool Cheats::CheatParams::*target;
        bool edited = false;
    };

    void ApplyGOChanges() override {
        for (const Option& option : options) Cheats::CheatParams::GetInstance().*option.target = option.edited;
    }

    void ResetGOChanges() override {
        for (Option& option : options) option.edited = false;
        ApplyGOChanges();
    }

    std::array<Option, 3> options{{
        {"no_fuel_switch", &Cheats::CheatParams::RacesDontRequireFuel},
        {"no_cards_switch", &Cheats::CheatParams::WithoutCheckEnoughCardsToUpgrade},
        {"free_upgrades_switch", &Cheats::CheatParams::FreeUpgrades},
    }};
};

}  // namespace quartermile
