#pragma once

#include <vector>

#include "headless/content/data_reader.h"
#include "host/services/career_progress.h"
#include "host/services/race_info.h"

namespace quartermile {

/// All that is stored of a season; the states of the season and of its tracks follow from it.
struct SeasonTally {
    /// Open even though the season before is not completed.
    bool unlocked = false;
    int ladderWins = 0;
    int bossWins = 0;
    int sideJobWins = 0;
    StarCounts stars;
};

/// The player's way through the seasons.
class ProfileCareer {
public:
    /// Stands at the first race of the first season.
    ProfileCareer();
    explicit ProfileCareer(const DataReader& data);
    Json Save() const;

    const std::vector<progress::Season>& GetSeasons() const { return seasons_; }
    int GetCurrentSeasonIndex() const;
    bool IsCompleted(int seasonIndex) const;
    float GetShareOfRacesWon() const;
    float GetShareOfStarsWon() const;

    const SeasonTally& GetTally(int seasonIndex) const;
    /// Each count is held to what the season has.
    void SetTally(int seasonIndex, const SeasonTally& tally);
    /// The season's tally with this win in it. A ladder or boss race counts only when it is the open one.
    SeasonTally TallyWin(const GameLevelInfo& race) const;

private:
    void DeriveSeasons();

    std::vector<SeasonTally> tallies_;
    std::vector<progress::Season> seasons_;
};

}  // namespace quartermile
