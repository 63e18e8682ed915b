#pragma once

#include <map>
#include <string>
#include <vector>

#include "console/driver.h"
#include "stress/dice.h"

namespace quartermile {

/// Chooses console commands by chance, leaning towards what it has tried least in each place.
class RandomPlayer {
public:
    /// How often it does each thing, against the others.
    struct Habits {
        std::size_t tap = 100;
        std::size_t hold = 0;
        std::size_t back = 8;
        std::size_t shortWait = 20;
        std::size_t longWait = 0;
        std::size_t outside = 0;
        std::size_t cheat = 0;
        std::size_t restart = 0;
        /// The percentage of taps that aim at getting on in the career.
        std::size_t ambition = 0;

        /// Every player leaves some things out altogether, and so gets further with the rest.
        static Habits Draw(Dice& dice);
    };

    RandomPlayer(Dice& dice, const Habits& habits) : dice_(dice), habits_(habits) {}

    /// The game refuses only an `outside` or `cheat` command that does not suit the moment.
    std::string ChooseAction(const Status& status);
    /// Goes through all that the screen offers, without a restart, while the world answers what it is asked. Its one
    /// cheat ends a tutorial, which another cheat may have made impossible.
    std::string ChooseWayOut(const Status& status);

private:
    std::string ChooseTouch(const Status& status, std::size_t ambition);
    std::string ChooseHoldOrRelease();
    std::string ChooseOutsideEvent();
    std::string ChooseCheat();
    /// The least tried of `draws` random ones among `actions`.
    std::string ChooseFresh(const std::string& place, const std::vector<std::string>& actions, std::size_t draws);

    Dice& dice_;
    Habits habits_;
    std::map<std::string, int> tries_;
};

}  // namespace quartermile
