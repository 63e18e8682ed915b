/*
 * Changes to the profile pass through here to the part that holds the data, such as the wallet,
 * the inventory, the garage or the career. The usual path is to alter the part, mark the save as
 * changed, and then dispatch an event if the change has one. Arrivals are the exception among the
 * parts, as they mark the save themselves. Races enter through `RecordRace`, which updates the
 * statistics and hands a win on to `SetSeasonTally`, where the completion of a season is
 * announced.
 */
#include "headless/profile/headless_profile.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/daily/milestones.h"
#include "headless/data/headless_global_params.h"
#include "headless/online/headless_social_service.h"
#include "headless/profile/profile_statistics.h"
#include "headless/profile/saturating.h"
#include "headless/saves/save_manager.h"
#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/build_constants.h"
#include "host/services/cheat_params.h"
#include "host/services/dlc_manager.h"
#include "host/services/game.h"
#include "host/services/game_session.h"

namespace quartermile {
namespace {

// Always before the change is announced, as a listener may save.
void MarkChanged() { Hosted<SaveManager>().MarkChanged(); }

int HighestPrestige() { return Hosted<HeadlessGlobalParams>().GetHighestPrestige(); }

}  // namespace

// Reads the keys that `Save` writes, so the two must change together. Prestige is cut to the
// highest that the global params know: a stored 1200 with a highest of 1000 loads as 1000. Those
// params must therefore be available before a profile is read.
HeadlessProfile::HeadlessProfile(const DataReader& data)
    : wallet_(data["wallet"]),
      inventory_(data["inventory"]),
      garage_(data["garage"]),
      arrivals_(data["arrivals"]),
      career_(data["seasons"]),
      names_(data["names"]),
      account_(data["account"]),
      statistics_(ReadStatistics(data["statistics"])),
      prestige_(std::min(data["prestige"].Int(), HighestPrestige())),
      dailyTasksUpdated_(data["dailyTasksUpdated"].Bool()) {}

// The career is stored under "seasons"; the other keys follow the names of their fields.
Json HeadlessProfile::Save() const {
    return {{"wallet", wallet_.Save()},   {"inventory", inventory_.Save()},
            {"garage", garage_.Save()},   {"arrivals", arrivals_.Save()},
            {"seasons", career_.Save()},  {"names", names_.Save()},
            {"account", account_.Save()}, {"statistics", ToJson(statistics_)},
            {"prestige", prestige_},      {"dailyTasksUpdated", dailyTasksUpdated_}};
}

void HeadlessProfile::AddSoftCurrency(int amount, Credit credit) {
    AddCurrency(Reward::Type::SoftCurrency, amount, credit);
}

void HeadlessProfile::AddHardCurrency(int amount, Credit credit) {
    AddCurrency(Reward::Type::HardCurrency, amount, credit);
}

void HeadlessProfile::AddBlackMarketCurrency(int amount, Credit credit) {
    AddCurrency(Reward::Type::BlackMarketCurrency, amount, credit);
}

bool HeadlessProfile::RemoveSoftCurrency(int amount) { return RemoveCurrency(Reward::Type::SoftCurrency, amount); }

bool HeadlessProfile::RemoveHardCurrency(int amount) { return RemoveCurrency(Reward::Type::HardCurrency, amount); }

bool HeadlessProfile::RemoveBlackMarketCurrency(int amount) {
    return RemoveCurrency(Reward::Type::BlackMarketCurrency, amount);
}

void HeadlessProfile::AddCurrency(Reward::Type currency, int amount, Credit credit) {
    // The wallet answers how much it really added, and that number is announced instead of the one
    // asked for. If nothing was added, there is neither a save nor an event.
    const int added = wallet_.Add(currency, amount);
    if (added == 0) return;
    MarkChanged();
    // Currency credited in another way than `Earned` is still saved, but no listener hears of it.
    if (credit == Credit::Earned) Game::GetInstance().Dispatch(CurrencyAmountChangedEvent{currency, added});
}

bool HeadlessProfile::RemoveCurrency(Reward::Type currency, int amount) {
    // Removing nothing succeeds without a save or an event, so resetting a balance that is already
    // zero stays silent.
    if (amount == 0) return true;
    if (!wallet_.Remove(currency, amount)) return false;
    MarkChanged();
    // The event carries a signed change: removing 50 is announced as -50.
    Game::GetInstance().Dispatch(CurrencyAmountChangedEvent{currency, -amount});
    return true;
}

void HeadlessProfile::OrderSoftCurrency(int amount) {
    // Has to come before the assignment, as it settles whatever `pendingOrder_` holds. The other
    // way round it would cancel the new order. Listeners hear of the old order's failure first.
    SettleOrder(false);
    pendingOrder_ = amount;
}

bool HeadlessProfile::SettleOrder(bool accepted) {
    if (!pendingOrder_) return false;
    const int amount = *pendingOrder_;
    // Cleared before any event goes out, so a listener that places a new order does not lose it
    // here, and one that settles again finds nothing pending.
    pendingOrder_.reset();
    // A refused order never reaches the wallet. For an accepted one, the change of balance is
    // announced before the order's own event.
    const bool succeeded = accepted && RemoveSoftCurrency(amount);
    Game::GetInstance().Dispatch(SoftCurrencyOrderProcessedEvent{succeeded});
    return succeeded;
}

void HeadlessProfile::AddBikeUpgradeCards(const UpgradeCard& card) {
    inventory_.AddCards(card);
    MarkChanged();
}

void HeadlessProfile::RemoveBikeUpgradeCards(const UpgradeCard& card) {
    inventory_.RemoveCards(card);
    MarkChanged();
}

Blueprint HeadlessProfile::GetBlueprint(std::string_view bikeId) const {
    return {BikeId(bikeId), inventory_.CountBlueprints(bikeId)};
}

void HeadlessProfile::AddBlueprint(const Blueprint& blueprint) {
    const bool completed = inventory_.AddBlueprint(blueprint);
    // Only a bike that is not owned yet becomes the last unlocked one; completing the blueprints
    // of an owned bike leaves the session as it was.
    if (completed && !IsBikeObtained(blueprint.bikeId)) Session().lastUnlockedBikeId = blueprint.bikeId;
    MarkChanged();
}

// Makes a new `Chest` on each call, so two calls with the same index give two separate objects.
ChestPtr HeadlessProfile::GetChest(int index) const { return std::make_shared<Chest>(inventory_.GetChest(index)); }

void HeadlessProfile::RemoveChest(int index) {
    inventory_.RemoveChest(index);
    MarkChanged();
}

void HeadlessProfile::AddChest(const Chest& chest) {
    inventory_.AddChest(chest);
    MarkChanged();
}

// A bike can be unlocked without being obtained: a full set of blueprints is enough.
bool HeadlessProfile::IsBikeUnlocked(std::string_view bikeId) const {
    return IsBikeObtained(bikeId) || inventory_.HasAllBlueprints(bikeId);
}

void HeadlessProfile::AddBike(const ObtainedBike& bike) {
    garage_.AddBike(bike);
    MarkChanged();
}

upgrades::Levels HeadlessProfile::UpgradeBikeSubsystem(std::string_view bikeId, upgrades::Subsystem subsystem) {
    // Must stay a reference, as the level is raised in place in the garage. The caller gets a copy
    // of the result.
    upgrades::Levels& levels = garage_.GetBike(bikeId).bikeUpgrades;
    LevelHelper::IncLevel(levels, subsystem);
    MarkChanged();
    return levels;
}

// There is no `MarkChanged` here because the arrivals mark the save themselves, and only when
// something differs.
void HeadlessProfile::SetBikePromos(std::string_view bikeId, BikePromosType promos) {
    if (promos.promoted) {
        arrivals_.SetNew(bikeId);
    } else {
        arrivals_.SetOld(bikeId);
    }
}

void HeadlessProfile::AddHelmet(std::string_view helmetId) {
    garage_.AddHelmet(helmetId);
    MarkChanged();
}

void HeadlessProfile::AddNitroEffect(std::string_view nitroEffectId) {
    garage_.AddTrail(nitroEffectId);
    MarkChanged();
}

bool HeadlessProfile::HasDlcContent() const { return IS_DLC_LOADED() || garage_.HasDownloadableItem(); }

bool HeadlessProfile::IsEnoughFuelPoints(std::string_view bikeId, int amount) const {
    const ObtainedBike* bike = garage_.FindBike(bikeId);
    // The check for null comes first, so a bike that is not owned has no fuel in the premium
    // edition either.
    return bike && (Build().VERSION_IS_PREMIUM || bike->currentFuelPoints >= amount);
}

bool HeadlessProfile::RemoveFuelPoints(std::string_view bikeId, int amount) {
    // A negative amount is refused, since subtracting it would add fuel: 5 - (-3) is 8.
    if (amount < 0 || !IsEnoughFuelPoints(bikeId, amount)) return false;
    if (Build().VERSION_IS_PREMIUM) return true;
    garage_.GetBike(bikeId).currentFuelPoints -= amount;
    MarkChanged();
    return true;
}

void HeadlessProfile::AddFuelPoints(std::string_view bikeId, int amount) {
    // Keeps `GetBike` below from being asked for a bike that is not owned, and avoids a save when
    // there is nothing to add.
    if (amount <= 0 || !IsBikeObtained(bikeId)) return;
    ObtainedBike& bike = garage_.GetBike(bikeId);
    // The bike's full tank is the limit of the sum, so refuelling does not go beyond it.
    bike.currentFuelPoints = SaturatingAdd(bike.currentFuelPoints, amount, bike.fullFuelPoints);
    MarkChanged();
}

void HeadlessProfile::SetSeasonTally(int seasonIndex, const SeasonTally& tally) {
    // Read before the tally is replaced, because the event stands for the step from not completed
    // to completed. Setting the tally of a completed season again, as `UpdateSeason` may do,
    // announces nothing.
    const bool wasCompleted = career_.IsCompleted(seasonIndex);
    career_.SetTally(seasonIndex, tally);
    MarkChanged();
    if (!wasCompleted && career_.IsCompleted(seasonIndex)) {
        Game::GetInstance().Dispatch(SeasonCompletedEvent{seasonIndex});
    }
}

void HeadlessProfile::RecordRace(const RaceInfo& race, const TrackData& track, const RacerResult& result) {
    if (race.gameMode != GameModeType::Default) return;
    CountRace(statistics_, track, result);
    // A race cut short by a developer command sets no record.
    const Cheats::CheatParams& cheats = Cheats::CheatParams::GetInstance();
    const bool ridden = !cheats.InstantWin && !cheats.InstantLose;
    // The short circuit matters: `KeepBestTime` works on the statistics themselves, so it must not
    // be called for a race that was cut short.
    const bool isBest = ridden && KeepBestTime(statistics_, track.length, result.raceTime);
    // Marked here because the events below, including the one from `SetSeasonTally`, may make a
    // listener save.
    MarkChanged();

    // A win forced by a developer command still counts in the career; only the record is withheld.
    if (result.isWinner) SetSeasonTally(race.levelInfo.seasonIdx, career_.TallyWin(race.levelInfo));
    if (isBest) {
        const bool isQuarterMile = track.length == TrackLength::QuarterMile;
        Game::GetInstance().Dispatch(BestRaceTimeUpdatedEvent{result.raceTime, isQuarterMile});
    }
}

// The level is looked up from the prestige at each call and is not stored, so the two cannot drift
// apart.
int HeadlessProfile::GetPlayerLevel() const { return Hosted<HeadlessGlobalParams>().GetLevelForPrestige(prestige_); }

void HeadlessProfile::IncreasePrestige(int points) {
    if (points <= 0) return;
    // Stops at the highest prestige. The event goes out even when the prestige was already there.
    prestige_ = SaturatingAdd(prestige_, points, HighestPrestige());
    MarkChanged();
    Game::GetInstance().Dispatch(PrestigeObtainedEvent{});
}

void HeadlessProfile::AddPlayTime(int seconds) {
    statistics_.totalPlayTime = SaturatingAdd(statistics_.totalPlayTime, seconds);
}

int HeadlessProfile::GetActualRewardMilestoneIndex() const {
    return Hosted<Milestones>().GetRewardMilestoneIndex(*this);
}

const RewardMilestone& HeadlessProfile::GetActualRewardMilestone() const {
    return Hosted<Milestones>().GetRewardMilestone(*this);
}

const BikeMilestone& HeadlessProfile::GetActualBikeMilestone() const {
    return Hosted<Milestones>().GetBikeMilestone(*this);
}

std::string HeadlessProfile::GetFBConnectRewardAsString() const {
    return Format(Localize(Build().VERSION_IS_FREEMIUM ? "STR_FB_REWARD_GOLD" : "STR_FB_REWARD_COINS"),
                  Localizer::GetInstance().FormatCurrency(Hosted<HeadlessSocialService>().GetConnectReward()));
}

void HeadlessProfile::ResetBikeUpgradeCards() {
    inventory_.ClearCards();
    MarkChanged();
}

void HeadlessProfile::ModifyBike(std::string_view bikeId, const ObtainedBike& bike) {
    // Takes over only the upgrades; the rest of `bike`, such as its fuel, is ignored.
    garage_.GetBike(bikeId).bikeUpgrades = bike.bikeUpgrades;
    MarkChanged();
}

void HeadlessProfile::DecreasePrestige(int points) {
    // Clamping the points keeps the result from going below zero: with a prestige of 30, taking 50
    // removes 30, and taking -5 removes 0. Unlike an increase, this dispatches no event.
    prestige_ -= std::clamp(points, 0, prestige_);
    MarkChanged();
}

void HeadlessProfile::UnlockSeason(int index) {
    SeasonTally tally = GetSeasonTally(index);
    tally.unlocked = true;
    SetSeasonTally(index, tally);
}

void HeadlessProfile::UnlockSeasonAllTracks(int index) {
    // Starts from the present tally so that fields not set below keep their values. A season with
    // five ladder tracks and one boss ends up with 5 and 1 wins.
    SeasonTally tally = GetSeasonTally(index);
    tally.unlocked = true;
    tally.ladderWins = GetSeason(index).GetLadderTracksCount();
    tally.bossWins = static_cast<int>(GetSeason(index).bossTracks.size());
    SetSeasonTally(index, tally);
}

void HeadlessProfile::FakePlayerFinish() {
    const std::optional<TrackData>& track = Session().currentTrack;
    if (!track) AssertionFailed("no track is set up");
    // Goes through `RecordRace` like a real race, so its check of the game mode applies here too.
    RecordRace(CurrentRaceInfo(), *track, {.isWinner = true});
}

void HeadlessProfile::CountOne(int& count) {
    count = SaturatingAdd(count, 1);
    MarkChanged();
}

void HeadlessProfile::SetFlag(bool& flag, bool value) {
    // Writing the value that is already there causes no save.
    if (flag == value) return;
    flag = value;
    MarkChanged();
}

void HeadlessProfile::Rename(std::string& name, std::string_view newName) {
    if (name == newName) return;
    name = newName;
    MarkChanged();
    // Sent for a change of either name, whether or not it is the one on display.
    Game::GetInstance().Dispatch(UserNameChangedEvent{});
}

}  // namespace quartermile
