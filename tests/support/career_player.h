#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/first_steps_test.h"

namespace quartermile {

/// A player who knows only what the screen shows. Too weak for a race, they get the best bike that they can afford and
/// upgrade it; out of coins or cards, they ride the side job. Every few races they close the game and open it again.
/// Throws a `CommandError` when it gets nowhere.
class CareerPlayer : public FirstStepsTest {
protected:
    CareerPlayer();

    /// Rides the ladder and the bosses until the season's star tasks take their place.
    void WinSeason(int season);
    void WinStarTasks(int season);
    /// Rides the career race that the selector offers, preparing for it as long as it takes.
    void WinRace(int season, std::string_view selector);
    /// Taps, and then deals with all that follows: a race, its prizes, popups and tutorials.
    void Choose(std::string_view path);
    /// Fails the test unless the game comes back with all that the player had.
    void Restart();

    int races_ = 0;
    int sideJobs_ = 0;
    int refuels_ = 0;
    int restarts_ = 0;
    std::set<std::string> tutorialsMet_;
    std::vector<std::string> bossLines_;
    /// The names that the new-bike popup showed, in order.
    std::vector<std::string> bikesUnlocked_;

private:
    void Settle();
    void AnswerScreen();
    void Ride();
    /// Rides with the throttle and the gears alone, as a task that limits the nitro asks.
    void RideByHand();
    bool TapFirst(std::initializer_list<std::string_view> paths);

    void OpenLobby();
    void OpenSeason(int season);
    void OpenStarTasks(int season);
    void OpenGarage(std::string_view tab);

    /// Starts the race of the shown career page or star-task card, and answers whether it was won.
    bool Race(const std::string& panel);
    void RideSideJob(int season);
    void WorkOnStarTask(int season, const std::string& card);
    /// Puts what the task names on each bike that the player owns, and upgrades it, as the card does not say which
    /// bike it asks for; true when the card is then ready.
    bool TryOnEveryBike(int season, const std::string& card, const std::string& task, bool sparesNitro);

    /// The names on the garage's tiles that are not locked.
    std::vector<std::string> ListOffers() const;
    void Select(const std::string& item);
    /// Selects the item and buys it if need be; false when it is too dear.
    bool Obtain(const std::string& item);
    bool ObtainAllNamedIn(const std::string& text);
    /// Buys the smallest pack of gold in the shop so many times; false when the shop offers none.
    bool BuyGold(int packs = 1);
    /// Buys the dearest box in the shop, as the cards for an upgrade run out.
    void OpenBox();
    void TakeBestBike();
    /// Raises every subsystem by one level where it can; false when there is none.
    bool Upgrade(bool sparesNitro = false);

    int Number(std::string_view path) const { return std::stoi(Text(path)); }

    bool won_ = false;
    bool ridesByHand_ = false;
    /// Seconds that a ride by hand waits after the start before it opens the throttle.
    double startDelay_ = 0;
    int racesAtRestart_ = 0;
    /// Steps taken since the last win that was not a side job.
    int attempts_ = 0;
};

}  // namespace quartermile
