#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/engine/host.h"
#include "host/services/career_progress.h"
#include "host/services/new_arrivals_storage.h"
#include "host/services/reward.h"

namespace quartermile {

struct ObtainedBike {
    BikeId bikeId;
    upgrades::Levels bikeUpgrades;
    int currentFuelPoints = 0;
    int fullFuelPoints = 0;
};

struct PlayerStatistics {
    int racesCount = 0;
    int pvpRacesCount = 0;
    int finishedRacesCount = 0;
    int finishedPvpRacesCount = 0;
    int winCountRegular = 0;
    int winCountPvp = 0;
    int score = 0;
    /// Seconds.
    int totalPlayTime = 0;
    /// Metres.
    float distanceDriven = 0;
    /// Seconds; 0 until such a race is finished.
    float quarterMileBestTime = 0;
    float halfMileBestTime = 0;
};

/// How much more daily tasks pay at a stage of the career.
struct RewardMilestone {
    float rewardMultiplier = 1;
};

/// What the daily combo pays at a stage of the career: the bike's blueprints, and after the last of them gold.
struct BikeMilestone {
    BikeId bikeId;
    int hardCurrencyAmount = 0;
};

/// Why currency is added. A refund only gives back what was just taken, so it does not count as earned.
enum class Credit { Earned, Refund };

/// Everything that the player owns and has achieved. Balances and counts neither wrap nor go below zero.
/// A reference that it hands out is good until the next change.
class PlayerProfile {
public:
    virtual ~PlayerProfile() = default;

    // Currencies. A removal takes all or, answering false, nothing.

    virtual int GetSoftCurrency() const = 0;
    virtual int GetHardCurrency() const = 0;
    virtual int GetBlackMarketCurrency() const = 0;
    virtual void AddSoftCurrency(int amount, Credit credit = Credit::Earned) = 0;
    virtual void AddHardCurrency(int amount, Credit credit = Credit::Earned) = 0;
    virtual void AddBlackMarketCurrency(int amount, Credit credit = Credit::Earned) = 0;
    virtual bool RemoveSoftCurrency(int amount) = 0;
    virtual bool RemoveHardCurrency(int amount) = 0;
    virtual bool RemoveBlackMarketCurrency(int amount) = 0;
    /// Places an order that the not-enough popup settles, exactly once, with a `SoftCurrencyOrderProcessedEvent`.
    virtual void OrderSoftCurrency(int amount) = 0;

    // Cards, blueprints and kept chests

    /// An entry whose count falls to 0 keeps its place.
    virtual const std::vector<UpgradeCard>& GetBikeUpgradeCards() const = 0;
    /// The entry at an index of that list; null past its ends.
    const UpgradeCard* GetBikeUpgradeCardPtr(int index) const;
    /// The sum of all counts.
    virtual int GetBikeUpgradeCardsCount() const = 0;
    virtual int GetUpgradeCardsCount(const UpgradeCard& kind) const = 0;
    virtual void AddBikeUpgradeCards(const UpgradeCard& card) = 0;
    /// Takes as many of the `count` as there are.
    virtual void RemoveBikeUpgradeCards(const UpgradeCard& card) = 0;

    virtual Blueprint GetBlueprint(std::string_view bikeId) const = 0;
    virtual void AddBlueprint(const Blueprint& blueprint) = 0;

    virtual int GetChestsCount() const = 0;
    virtual ChestPtr GetChest(int index) const = 0;
    virtual void RemoveChest(int index) = 0;

    // Bikes, helmets and trails

    /// In the order obtained.
    virtual std::vector<BikeId> GetBikeIds() const = 0;
    virtual bool IsBikeObtained(std::string_view bikeId) const = 0;
    /// Whether the bike is owned or may be bought.
    virtual bool IsBikeUnlocked(std::string_view bikeId) const = 0;
    /// The bike must be owned.
    virtual const ObtainedBike& GetBike(std::string_view bikeId) const = 0;
    /// Does nothing for a bike that is owned.
    virtual void AddBike(const ObtainedBike& bike) = 0;
    /// The bike last unlocked by blueprints; empty when there is none.
    virtual const BikeId& GetLastBikeId() const = 0;
    /// The levels of each owned bike.
    std::vector<upgrades::Levels> GetBikesUpgrades() const;
    /// Raises one subsystem of an owned bike and answers with its new levels.
    virtual upgrades::Levels UpgradeBikeSubsystem(std::string_view bikeId, upgrades::Subsystem subsystem) = 0;

    virtual bool IsHelmetObtained(std::string_view helmetId) const = 0;
    virtual void AddHelmet(std::string_view helmetId) = 0;
    virtual bool IsNitroEffectObtained(std::string_view nitroEffectId) const = 0;
    virtual void AddNitroEffect(std::string_view nitroEffectId) = 0;
    virtual NewArrivalsStorage& GetGarageNewArrivalsStorage() = 0;
    virtual void SetBikePromos(std::string_view bikeId, BikePromosType promos) = 0;

    /// Whether the profile goes with the downloadable content.
    virtual bool HasDlcContent() const = 0;

    // Fuel. A bike that is not owned has none.

    virtual bool IsEnoughFuelPoints(std::string_view bikeId, int amount) const = 0;
    virtual bool RemoveFuelPoints(std::string_view bikeId, int amount) = 0;
    /// Stops at a full tank.
    virtual void AddFuelPoints(std::string_view bikeId, int amount) = 0;

    // Progress

    virtual const std::vector<progress::Season>& GetSeasons() const = 0;
    const progress::Season& GetSeason(int index) const;
    const progress::SideJob& GetSideJob(int seasonIndex) const { return GetSeason(seasonIndex).sideJob; }
    /// The last season that is not locked.
    virtual int GetCurrentSeasonIndex() const = 0;
    const progress::Season& GetCurrentSeason() const { return GetSeason(GetCurrentSeasonIndex()); }
    /// The next boss race to win; with all won, the last.
    const progress::Track& GetCurrentBossTrackForCurrentSeason() const;
    int GetUncompletedLadderTracksCount(int seasonIndex) const;
    /// Over all seasons.
    int GetLadderWinsCount() const;
    bool IsSideJobUnlocked(int seasonIndex) const;

    virtual int GetActualRewardMilestoneIndex() const = 0;
    virtual const RewardMilestone& GetActualRewardMilestone() const = 0;
    virtual const BikeMilestone& GetActualBikeMilestone() const = 0;

    virtual int GetPrestige() const = 0;
    /// Follows the prestige; 1 at first.
    virtual int GetPlayerLevel() const = 0;
    virtual void IncreasePrestige(int points) = 0;
    /// The share, 0 to 1, of all ladder and boss races that is won, and that of all stars.
    virtual float GetCareerProgress() const = 0;
    virtual float GetStarTasksProgress() const = 0;
    virtual const PlayerStatistics& GetStatistics() const = 0;
    /// What the leaderboards rank by.
    int GetScore() const { return GetStatistics().score; }
    int GetWinCountRegular() const { return GetStatistics().winCountRegular; }
    virtual bool IsDailyTasksUpdated() const = 0;

    // Names. The display name is the nick name, else the social one, else the generated one.

    virtual const std::string& GetDisplayName() const = 0;
    virtual const std::string& GetNickName() const = 0;
    virtual const std::string& GetSocialName() const = 0;
    virtual const std::string& GetGeneratedName() const = 0;

    // The account

    virtual bool NeverLoggedInFacebook() const = 0;
    /// What the first social login pays, as a text to show.
    virtual std::string GetFBConnectRewardAsString() const = 0;
    virtual bool IsPushNotificationsEnabled() const = 0;
    virtual void SetPushNotificationsEnabled(bool enabled) = 0;
    virtual bool IsBannedFromGame() const = 0;

    // For the debug commands

    virtual void ResetSoftCurrency() = 0;
    virtual void ResetHardCurrency() = 0;
    virtual void ResetBikeUpgradeCards() = 0;
    /// Stores the upgrade levels of `bike` for an owned bike.
    virtual void ModifyBike(std::string_view bikeId, const ObtainedBike& bike) = 0;
    virtual void DecreasePrestige(int points) = 0;

    virtual void UnlockSeason(int index) = 0;
    /// Leaves none of its ladder and boss races locked.
    virtual void UnlockSeasonAllTracks(int index) = 0;
    /// Works the states of the season and of its tracks out again.
    virtual void UpdateSeason(int index) = 0;
    /// Counts the race that the session has set up as won. It pays nothing.
    virtual void FakePlayerFinish() = 0;

    virtual void IncreaseRacesCount() = 0;
    virtual void IncreaseFinishedRacesCount() = 0;
    virtual void IncreaseWinRegularCount() = 0;
    virtual void IncreasePvpRacesCount() = 0;
    virtual void IncreaseFinishedPvpRacesCount() = 0;
    virtual void IncreaseWinPvpCount() = 0;
};

class PlayerProfileManager : public Service<PlayerProfileManager> {
public:
    virtual PlayerProfile& GetProfile() = 0;

    /// Writes the profile now. The host also saves by itself, at the end of a frame that changed something.
    virtual void SaveProfile() = 0;
    /// While saving is off the profile is not written, however it is asked for.
    virtual void DisableProfileSaving() = 0;
    virtual void EnableProfileSaving() = 0;
};

inline PlayerProfile& Profile() { return PlayerProfileManager::GetInstance().GetProfile(); }

// The profile's events, all on `Game`.

/// Not sent for a refund.
struct CurrencyAmountChangedEvent {
    Reward::Type type = Reward::Type::SoftCurrency;
    int amountDelta = 0;
};

/// A succeeded order has taken the whole amount ordered.
struct SoftCurrencyOrderProcessedEvent {
    bool succeeded = false;
};

struct PrestigeObtainedEvent {};
struct UserNameChangedEvent {};

enum class ProfileDetail { All, Currency, Statistics, Inventory };

/// A part of the profile was replaced from outside.
struct PlayerProfileDetailResetEvent {
    ProfileDetail detail = ProfileDetail::All;
};

}  // namespace quartermile
