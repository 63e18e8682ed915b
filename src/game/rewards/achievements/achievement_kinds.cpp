/*
 * Defines the achievement kinds and registers them with AchievementFactory, whose creators build
 * them later. Each kind listens for host events and changes its current value, which the progress
 * methods compare with the current level's record. Counting kinds add to the value or set it anew
 * from an event or the profile; the record kinds store a time, where lower is better.
 */
#include "game/rewards/achievements/achievement_kinds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/rewards/achievements/achievement_factory.h"
#include "game/rewards/listening_kind.h"
#include "host/engine/localizer.h"
#include "host/engine/units.h"
#include "host/services/build_constants.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/purchase_events.h"
#include "host/services/race_event.h"
#include "host/services/star_task.h"

namespace quartermile {
namespace {

/// An achievement whose value rises through each level.
class CountAchievement : public ListeningKind<Achievement> {
public:
    using ListeningKind::ListeningKind;

    // With startValue 10 and endValue 20, a value of 15 gives 0.5, 8 gives 0 and 25 gives 1. A
    // level whose two ends are equal counts as done, which also avoids a division by zero.
    float GetProgressValue() const final {
        const AchievementLevelRecord& level = GetCurrentLevelRecord();
        if (level.endValue == level.startValue) return 1;
        const auto done = static_cast<float>(GetCurrentValue() - level.startValue);
        return std::clamp(done / static_cast<float>(level.endValue - level.startValue), 0.0f, 1.0f);
    }

    std::string GetProgressText() const final {
        return Localizer::GetInstance().GetFraction(GetCurrentValue(), GetCurrentLevelRecord().endValue);
    }

protected:
    void Raise(int amount) {
        // Added in 64 bits, because an int sum could overflow; the result stops at the largest
        // int, so 2147483647 plus 1 stays 2147483647.
        const std::int64_t sum = std::int64_t{GetCurrentValue()} + amount;
        SetCurrentValue(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
    }
};

template <class Event>
constexpr int Once(const Event&) {
    return 1;
}

/// Adds up what each `Event` is worth.
template <class Event, int (*worth)(const Event&) = Once<Event>>
class Tally : public CountAchievement {
public:
    using CountAchievement::CountAchievement;

private:
    void Listen(EventTarget& target) final { listeners_.Add<&Tally::Count>(target, this); }
    void Count(const Event& event) { Raise(worth(event)); }
};

// Reads the bike from the profile, so the upgrade has to be stored there by the time the event is
// heard.
int CountFullyUpgradedBike(const SubsystemUpgradedEvent& event) {
    return LevelHelper::IsAllMax(Profile().GetBike(event.bike).bikeUpgrades) ? 1 : 0;
}

// The event itself is not read: the session must have a current track of type StarTask, its task
// must be completed and the race won. Testing track first keeps an empty optional from being
// dereferenced.
int CountStar(const PlayerFinishedEvent&) {
    const std::optional<TrackData>& track = Session().currentTrack;
    return track && track->type == TrackType::StarTask && IsCurrentStarTaskCompleted() && Race().DidPlayerWin() ? 1 : 0;
}

// A negative amountDelta must not lower the total: 500 counts as 500, -200 as 0, and other
// currencies as 0.
int CountEarnedCredits(const CurrencyAmountChangedEvent& event) {
    return event.type == Reward::Type::SoftCurrency ? std::max(event.amountDelta, 0) : 0;
}

int CountExtremeNitro(const NitroActivatedEvent& event) { return event.extreme ? 1 : 0; }

class AddBikesAchievement final : public Tally<BikePurchasedEvent> {
public:
    // The value handed in is ignored and the bikes in the profile are counted instead, so those
    // owned before the achievement was created are included. From then on each purchase adds 1.
    AddBikesAchievement(const std::string& id, const Definition& definition, AchievementStatus status, int, int level)
        : Tally("AddBikesAchievement", id, definition, status, static_cast<int>(Profile().GetBikeIds().size()), level) {
    }
};

class CompleteSeasonAchievement final : public CountAchievement {
public:
    using CountAchievement::CountAchievement;

private:
    void Listen(EventTarget& target) override { listeners_.Add<&CompleteSeasonAchievement::OnCompleted>(target, this); }
    // Sets the value instead of adding to it, so a repeated event for the same season does not
    // count twice; index 2 gives 3.
    void OnCompleted(const SeasonCompletedEvent& event) { SetCurrentValue(event.index + 1); }
};

class ReachPrestigeLevelAchievement final : public CountAchievement {
public:
    ReachPrestigeLevelAchievement(const std::string& id, const Definition& definition, AchievementStatus status, int,
                                  int level)
        : CountAchievement("ReachPrestigeLevelAchievement", id, definition, status, Profile().GetPlayerLevel(), level) {
    }

private:
    void Listen(EventTarget& target) override {
        listeners_.Add<PrestigeObtainedEvent, &ReachPrestigeLevelAchievement::OnPrestigeObtained>(target, this);
    }
    // Reads the level again rather than adding 1, so the value follows the profile.
    void OnPrestigeObtained() { SetCurrentValue(Profile().GetPlayerLevel()); }
};

/// Only the shifts up count, neither the launch nor a shift down.
class WinRaceWithAllPerfectShiftsAchievement final : public CountAchievement {
public:
    using CountAchievement::CountAchievement;

private:
    void Listen(EventTarget& target) override {
        using Self = WinRaceWithAllPerfectShiftsAchievement;
        listeners_.Add<&Self::OnShift>(target, this);
        // The countdown comes before the race, so its events clear what the last race left;
        // OnPlayerFinished resets nothing itself.
        listeners_.Add<CountdownStateChangedEvent, &Self::ForgetLastRace>(target, this);
        listeners_.Add<PlayerFinishedEvent, &Self::OnPlayerFinished>(target, this);
    }

    void ForgetLastRace() {
        perfectShiftsPerformed_ = 0;
        onlyPerfectShifts_ = true;
    }

    void OnShift(const GearBoxShiftBeginEvent& shift) {
        // A shift from 3 to 4 passes; one from 3 to 2 is skipped and cannot spoil the run.
        if (shift.IsLaunch() || shift.newGear <= shift.previousGear) return;
        if (shift.quality == GearBox::ShiftQuality::Perfect) {
            ++perfectShiftsPerformed_;
        } else {
            onlyPerfectShifts_ = false;
        }
    }

    void OnPlayerFinished() {
        // A race without a single shift up leaves onlyPerfectShifts_ true, hence the test for at
        // least one perfect shift.
        if (perfectShiftsPerformed_ > 0 && onlyPerfectShifts_ && Race().DidPlayerWin()) Raise(1);
    }

    int perfectShiftsPerformed_ = 0;
    bool onlyPerfectShifts_ = true;
};

/// The best time over one length, in milliseconds. Its text is the time to beat, not the player's.
template <TrackLength length>
class BreakRecord final : public ListeningKind<Achievement> {
public:
    using ListeningKind::ListeningKind;

    // All or nothing: with endValue 12500, both 12500 and 12300 give 1, and 12501 gives 0.
    float GetProgressValue() const override { return GetCurrentValue() <= GetCurrentLevelRecord().endValue ? 1 : 0; }

    std::string GetProgressText() const override {
        const float seconds = static_cast<float>(GetCurrentLevelRecord().endValue) / kMillisecondsPerSecond;
        return Format("%.1f ", seconds) + Localize("STR_SECOND");
    }

private:
    void Listen(EventTarget& target) override { listeners_.Add<&BreakRecord::OnBestTime>(target, this); }

    void OnBestTime(const BestRaceTimeUpdatedEvent& event) {
        // Both lengths hear the same event, so each instance drops the times of the other length.
        if (event.isQuarterMile != (length == TrackLength::QuarterMile)) return;
        // Rounded rather than cut off, because a binary fraction may sit just below its decimal
        // value and would lose a millisecond.
        SetCurrentValue(static_cast<int>(std::lround(event.newTime * kMillisecondsPerSecond)));
    }
};

}  // namespace

void LoadAchievementKinds() {
    Require(LoadAchievementFactory);
    AchievementFactory& factory = AchievementFactory::GetInstance();

    // No class name is passed here or for ReachPrestigeLevel, whose constructors supply their own.
    factory.Register<AddBikesAchievement>("AddBikes");
    if (Build().VERSION_IS_FREEMIUM) {
        factory.Register<Tally<SubsystemUpgradedEvent, CountFullyUpgradedBike>>("CompletelyUpgradeBikes",
                                                                                "CompletelyUpgradeBikesAchievement");
    }
    factory.Register<CompleteSeasonAchievement>("CompleteSeason", "CompleteSeasonAchievement");
    factory.Register<Tally<PlayerFinishedEvent, CountStar>>("CollectStars", "CollectStarsAchievement");
    factory.Register<ReachPrestigeLevelAchievement>("ReachPrestigeLevel");
    factory.Register<Tally<CurrencyAmountChangedEvent, CountEarnedCredits>>("EarnCredits", "EarnCreditsAchievement");
    factory.Register<Tally<HelmetPurchasedEvent>>("GetHelmets", "GetHelmetsAchievement");
    factory.Register<Tally<NitroEffectPurchasedEvent>>("GetNitroTrails", "GetNitroTrailsAchievement");
    factory.Register<WinRaceWithAllPerfectShiftsAchievement>("WinRaceWithAllPerfectShifts",
                                                             "WinRaceWithAllPerfectShiftsAchievement");
    factory.Register<BreakRecord<TrackLength::QuarterMile>>("BreakRecordOnQuarterMile",
                                                            "BreakRecordOnQuarterMileAchievement");
    factory.Register<BreakRecord<TrackLength::HalfMile>>("BreakRecordOnHalfMile", "BreakRecordOnHalfMileAchievement");
    factory.Register<Tally<NitroActivatedEvent, CountExtremeNitro>>("PerformExtremeNitro",
                                                                    "PerformExtremeNitroAchievement");
}

}  // namespace quartermile
