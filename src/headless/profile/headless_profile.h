#pragma once

#include <optional>

#include "headless/profile/profile_account.h"
#include "headless/profile/profile_arrivals.h"
#include "headless/profile/profile_career.h"
#include "headless/profile/profile_garage.h"
#include "headless/profile/profile_inventory.h"
#include "headless/profile/profile_names.h"
#include "headless/profile/profile_wallet.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"

namespace quartermile {

/// Puts the parts of a profile together, and sees that every change is saved and announced.
/// A profile other than the player's, such as one stored online, is only to be read.
class HeadlessProfile final : public PlayerProfile {
public:
    /// A new player's.
    HeadlessProfile() = default;
    /// Throws `ContentError`.
    explicit HeadlessProfile(const DataReader& data);
    Json Save() const;

    int GetSoftCurrency() const override { return wallet_.GetBalance(Reward::Type::SoftCurrency); }
    int GetHardCurrency() const override { return wallet_.GetBalance(Reward::Type::HardCurrency); }
    int GetBlackMarketCurrency() const override { return wallet_.GetBalance(Reward::Type::BlackMarketCurrency); }
    void AddSoftCurrency(int amount, Credit credit = Credit::Earned) override;
    void AddHardCurrency(int amount, Credit credit = Credit::Earned) override;
    void AddBlackMarketCurrency(int amount, Credit credit = Credit::Earned) override;
    bool RemoveSoftCurrency(int amount) override;
    bool RemoveHardCurrency(int amount) override;
    bool RemoveBlackMarketCurrency(int amount) override;

    /// Cancels an order that is still pending. Orders are not saved.
    void OrderSoftCurrency(int amount) override;
    /// The amount of the order that waits to be settled.
    std::optional<int> GetPendingOrder() const { return pendingOrder_; }
    /// Ends the pending order, if any, and answers whether it succeeded: it does when `accepted` and the balance
    /// covers the whole amount, which is then taken.
    bool SettleOrder(bool accepted);

    const std::vector<UpgradeCard>& GetBikeUpgradeCards() const override { return inventory_.GetCards(); }
    int GetBikeUpgradeCardsCount() const override { return inventory_.CountAllCards(); }
    int GetUpgradeCardsCount(const UpgradeCard& kind) const override { return inventory_.CountCards(kind); }
    void AddBikeUpgradeCards(const UpgradeCard& card) override;
    void RemoveBikeUpgradeCards(const UpgradeCard& card) override;
    Blueprint GetBlueprint(std::string_view bikeId) const override;
    void AddBlueprint(const Blueprint& blueprint) override;
    int GetChestsCount() const override { return inventory_.CountChests(); }
    ChestPtr GetChest(int index) const override;
    void RemoveChest(int index) override;
    /// Keeps a copy, unopened.
    void AddChest(const Chest& chest);

    std::vector<BikeId> GetBikeIds() const override { return garage_.GetBikeIds(); }
    bool IsBikeObtained(std::string_view bikeId) const override { return garage_.FindBike(bikeId) != nullptr; }
    bool IsBikeUnlocked(std::string_view bikeId) const override;
    const ObtainedBike& GetBike(std::string_view bikeId) const override { return garage_.GetBike(bikeId); }
    void AddBike(const ObtainedBike& bike) override;
    const BikeId& GetLastBikeId() const override { return inventory_.GetLastCompletedBikeId(); }
    upgrades::Levels UpgradeBikeSubsystem(std::string_view bikeId, upgrades::Subsystem subsystem) override;
    bool IsHelmetObtained(std::string_view helmetId) const override { return garage_.HasHelmet(helmetId); }
    void AddHelmet(std::string_view helmetId) override;
    bool IsNitroEffectObtained(std::string_view id) const override { return garage_.HasTrail(id); }
    void AddNitroEffect(std::string_view nitroEffectId) override;
    /// True for every profile once the pack is on the device; before that, for one that owns an item of the pack.
    bool HasDlcContent() const override;
    NewArrivalsStorage& GetGarageNewArrivalsStorage() override { return arrivals_; }
    void SetBikePromos(std::string_view bikeId, BikePromosType promos) override;

    /// In the premium edition an owned bike always has enough, and uses none.
    bool IsEnoughFuelPoints(std::string_view bikeId, int amount) const override;
    bool RemoveFuelPoints(std::string_view bikeId, int amount) override;
    void AddFuelPoints(std::string_view bikeId, int amount) override;

    const std::vector<progress::Season>& GetSeasons() const override { return career_.GetSeasons(); }
    int GetCurrentSeasonIndex() const override { return career_.GetCurrentSeasonIndex(); }
    float GetCareerProgress() const override { return career_.GetShareOfRacesWon(); }
    float GetStarTasksProgress() const override { return career_.GetShareOfStarsWon(); }
    int GetActualRewardMilestoneIndex() const override;
    const RewardMilestone& GetActualRewardMilestone() const override;
    const BikeMilestone& GetActualBikeMilestone() const override;
    SeasonTally GetSeasonTally(int seasonIndex) const { return career_.GetTally(seasonIndex); }
    /// Announces the season as completed when this beats its last boss.
    void SetSeasonTally(int seasonIndex, const SeasonTally& tally);
    /// Counts a finished race in the statistics and, when it is won, in the career. A test ride counts nowhere.
    void RecordRace(const RaceInfo& race, const TrackData& track, const RacerResult& result);

    int GetPrestige() const override { return prestige_; }
    int GetPlayerLevel() const override;
    void IncreasePrestige(int points) override;
    const PlayerStatistics& GetStatistics() const override { return statistics_; }
    /// Time alone does not cause a save; it is stored with the next change.
    void AddPlayTime(int seconds);
    bool IsDailyTasksUpdated() const override { return dailyTasksUpdated_; }
    void SetDailyTasksUpdated(bool updated) { SetFlag(dailyTasksUpdated_, updated); }

    const std::string& GetDisplayName() const override { return names_.GetDisplayName(); }
    const std::string& GetNickName() const override { return names_.nickName; }
    const std::string& GetSocialName() const override { return names_.socialName; }
    const std::string& GetGeneratedName() const override { return names_.generatedName; }
    void SetNickName(std::string_view name) { Rename(names_.nickName, name); }
    void SetSocialName(std::string_view name) { Rename(names_.socialName, name); }

    bool NeverLoggedInFacebook() const override { return account_.neverLoggedInFacebook; }
    void MarkLoggedInFacebook() { SetFlag(account_.neverLoggedInFacebook, false); }
    std::string GetFBConnectRewardAsString() const override;
    bool IsPushNotificationsEnabled() const override { return account_.pushNotificationsEnabled; }
    void SetPushNotificationsEnabled(bool enabled) override { SetFlag(account_.pushNotificationsEnabled, enabled); }
    bool IsBannedFromGame() const override { return account_.isBannedFromGame; }
    void SetBannedFromGame(bool banned) { SetFlag(account_.isBannedFromGame, banned); }

    void ResetSoftCurrency() override { RemoveSoftCurrency(GetSoftCurrency()); }
    void ResetHardCurrency() override { RemoveHardCurrency(GetHardCurrency()); }
    void ResetBikeUpgradeCards() override;
    void ModifyBike(std::string_view bikeId, const ObtainedBike& bike) override;
    void DecreasePrestige(int points) override;
    void UnlockSeason(int index) override;
    /// Races open one after the other, so they all count as won, which also opens the star tasks.
    void UnlockSeasonAllTracks(int index) override;
    void UpdateSeason(int index) override { SetSeasonTally(index, GetSeasonTally(index)); }
    void FakePlayerFinish() override;
    void IncreaseRacesCount() override { CountOne(statistics_.racesCount); }
    void IncreaseFinishedRacesCount() override { CountOne(statistics_.finishedRacesCount); }
    void IncreaseWinRegularCount() override { CountOne(statistics_.winCountRegular); }
    void IncreasePvpRacesCount() override { CountOne(statistics_.pvpRacesCount); }
    void IncreaseFinishedPvpRacesCount() override { CountOne(statistics_.finishedPvpRacesCount); }
    void IncreaseWinPvpCount() override { CountOne(statistics_.winCountPvp); }

private:
    static void CountOne(int& count);
    static void SetFlag(bool& flag, bool value);
    void AddCurrency(Reward::Type currency, int amount, Credit credit);
    bool RemoveCurrency(Reward::Type currency, int amount);
    void Rename(std::string& name, std::string_view newName);

    ProfileWallet wallet_;
    ProfileInventory inventory_;
    ProfileGarage garage_;
    ProfileArrivals arrivals_;
    ProfileCareer career_;
    ProfileNames names_;
    ProfileAccount account_;
    PlayerStatistics statistics_;
    int prestige_ = 0;
    bool dailyTasksUpdated_ = false;
    std::optional<int> pendingOrder_;
};

}  // namespace quartermile
