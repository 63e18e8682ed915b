#pragma once

#include <functional>

#include "headless/content/data_reader.h"
#include "host/services/star_task.h"
#include "support/career_test.h"
#include "support/temporary_folder.h"

namespace quartermile {

/// For tests of the star tasks, which they open without riding the seasons before.
class StarTaskTest : public CareerTest {
protected:
    using Edit = std::function<void(Json& tasks, Json& season)>;

    /// The rating of the stock bike that rides the track of the tasks of `StartWith`, and their rank.
    static constexpr int kEasyRank = 30;

    /// Starts again with the first season's star tasks and its entry in the career edited. Before the edit the season
    /// has one task in each slot, none with an objective or a requirement, all on a track that a new player wins.
    void StartWith(const Edit& edit, Edition edition = Edition::Freemium);

    /// Enters the star tasks of a season afresh, from any menu screen.
    void OpenStarTasks(const StarCounts& stars = {}, int season = 0);
    /// Taps whichever race button the card shows.
    void TapRace(std::string_view card);
    /// Rides the race that is about to start, up to the first frame of the verdict.
    void RideToVerdict(std::string_view style = "well");

    static const progress::StarTasks& Stars(int season = 0) { return Profile().GetSeason(season).GetStarTask(); }
    /// Gives the player a stock bike with a full tank.
    static void GiveBike(const BikeId& bike);

    TemporaryFolder content_;
};

}  // namespace quartermile
