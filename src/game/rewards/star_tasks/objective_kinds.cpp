/*
 * Defines the objectives of star tasks and registers them by id. Some count race events while they
 * are subscribed and compare the number with a bound; others ignore events and judge the results
 * held by the race when they are asked. Counting objectives carry state from event to event, so
 * they need a reset before each new attempt. Times are compared as whole milliseconds, and the
 * same rounded value goes into the text that the player reads.
 */
#include "game/rewards/star_tasks/objective_kinds.h"

#include <cmath>
#include <functional>

#include "game/rewards/listening_kind.h"
#include "game/rewards/star_tasks/star_task_factories.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/units.h"
#include "host/services/game_settings.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

using Objective = ListeningKind<StarTaskObjective>;

// Used for the displayed text alone: a goal of 200 km/h reads as 124.2. The judging stays in km/h
// for every player.
constexpr float kMilesPerKilometre = 0.621f;

bool IsMetric() { return GameSettings::GetInstance().isSpeedFormatKmH; }

/// Times are judged as the player reads them, with three decimals. Whole numbers keep an exact boundary exact.
long ToMilliseconds(float seconds) { return std::lrint(static_cast<double>(seconds) * 1000); }

bool IsPerfect(const GearBoxShiftBeginEvent& shift) { return shift.quality == GearBox::ShiftQuality::Perfect; }
bool IsPerfectStart(const GearBoxShiftBeginEvent& shift) { return shift.IsLaunch() && IsPerfect(shift); }
bool IsPerfectShiftUp(const GearBoxShiftBeginEvent& shift) {
    // A launch and a change to a lower gear are both excluded. A perfect change from 3 to 4
    // counts, one from 4 to 3 does not.
    return !shift.IsLaunch() && IsPerfect(shift) && shift.newGear > shift.previousGear;
}
// Accepts every activation, and exists to fill the `counts` parameter of the template.
bool IsAnyNitro(const NitroActivatedEvent&) { return true; }
bool IsExtremeNitro(const NitroActivatedEvent& nitro) { return nitro.extreme; }

/// Counts the events of a race that `counts` accepts, and compares their number with a bound.
template <class Event, bool (*counts)(const Event&), class Comparison>
class CountingObjective final : public Objective {
public:
    /// For a kind whose definition gives the bound.
    CountingObjective(std::string_view className, std::string_view textKey, const std::string& id,
                      const Definition& definition)
        : Objective(className, id), textKey_(textKey), bound_(definition.GetInt("ExecutionCount")) {
        WriteLog("Created %s with executionCount=%d", className, bound_);
    }

    // For a kind with a fixed bound, which the registration passes. The definition is not read, so
    // it need not give a count.
    CountingObjective(std::string_view className, std::string_view textKey, int bound, const std::string& id,
                      const Definition&)
        : Objective(className, id), textKey_(textKey), bound_(bound) {
        WriteLog("Created %s", className);
    }

    void Reset() override {
        // The count runs on until this is called, so without a reset the events of an earlier
        // attempt would still weigh in.
        currentExecutionCount_ = 0;
        WriteLog("%s:Reset - success", className_);
    }

    // With `AtMost` the objective starts out completed and can be lost: for a bound of 0, no
    // activation gives 0 <= 0, and the first one makes it false. With `AtLeast` it is completed
    // once the bound is reached and stays so until the reset.
    bool IsCompleted() const override { return Comparison{}(currentExecutionCount_, bound_); }
    std::string GetObjectiveText() const override { return Format(Localize(textKey_), bound_); }

private:
    void Listen(EventTarget& target) override { listeners_.Add<&CountingObjective::Count>(target, this); }

    void Count(const Event& event) {
        if (counts(event)) ++currentExecutionCount_;
    }

    // A view and not a copy, so the key must outlive the objective, as the literals in the
    // registrations do.
    const std::string_view textKey_;
    const int bound_;
    int currentExecutionCount_ = 0;
};

using AtLeast = std::greater_equal<>;
using AtMost = std::less_equal<>;

template <auto counts>
using ShiftsObjective = CountingObjective<GearBoxShiftBeginEvent, counts, AtLeast>;
template <auto counts, class Comparison>
using NitroObjective = CountingObjective<NitroActivatedEvent, counts, Comparison>;

class PerformPerfectShiftsOnlyObjective final : public Objective {
public:
    PerformPerfectShiftsOnlyObjective(const std::string& id, const Definition&)
        : Objective("PerformPerfectShiftsOnlyObjective", id) {
        WriteLog("Created %s", className_);
    }

    void Reset() override {
        shiftsPerformed_ = 0;
        allShiftsArePerfect_ = true;
        WriteLog("%s:Reset - success", className_);
    }

    // At least one shift is required, otherwise a race ridden without shifting would pass.
    bool IsCompleted() const override { return allShiftsArePerfect_ && shiftsPerformed_ > 0; }
    std::string GetObjectiveText() const override { return Localize("STR_STAR_REQ_PERFECT_SHIFTS_ONLY"); }

private:
    void Listen(EventTarget& target) override {
        listeners_.Add<&PerformPerfectShiftsOnlyObjective::OnShift>(target, this);
    }

    void OnShift(const GearBoxShiftBeginEvent& shift) {
        // The launch is neither counted nor judged, so a poor start does not spoil the objective.
        if (shift.IsLaunch()) return;
        ++shiftsPerformed_;
        // A change to a lower gear fails the objective even when its quality is perfect, and no
        // later shift can make up for it.
        if (!IsPerfectShiftUp(shift)) allShiftsArePerfect_ = false;
    }

    int shiftsPerformed_ = 0;
    bool allShiftsArePerfect_ = true;
};

/// Judges from the results of the race, so it has nothing to hear and nothing to forget.
class ResultObjective : public Objective {
public:
    using Objective::Objective;

    void Reset() override { WriteLog("%s:Reset() - success", className_); }

private:
    // Final, so that objectives derived from this class cannot start to depend on events.
    void Listen(EventTarget&) final {}
};

class ReachSpeedObjective final : public ResultObjective {
public:
    ReachSpeedObjective(const std::string& id, const Definition& definition)
        : ResultObjective("ReachSpeedObjective", id), speedKmH_(definition.GetFloat("SpeedKmH")) {
        WriteLog("Created %s with speed=%.1f", className_, speedKmH_);
    }

    // The speed at the finish is what counts; a higher speed earlier in the race is not
    // considered. It is converted to km/h to match the definition.
    bool IsCompleted() const override { return Race().playerRaceInfo.finishSpeed * kKmHPerMetreASecond >= speedKmH_; }

    std::string GetObjectiveText() const override {
        return IsMetric() ? Format(Localize("STR_STAR_REQ_SPEED"), speedKmH_)
                          : Format(Localize("STR_STAR_REQ_SPEED_MI"), speedKmH_ * kMilesPerKilometre);
    }

private:
    const float speedKmH_;
};

// Holds a time from the definition, which is given in seconds and rounded to milliseconds once.
// Derived classes use it as an upper or a lower bound.
class TimedObjective : public ResultObjective {
public:
    TimedObjective(std::string_view className, const std::string& id, const Definition& definition)
        : ResultObjective(className, id), milliseconds_(ToMilliseconds(definition.GetFloat("Time"))) {
        WriteLog("Created %s with time=%.3f", className, GetSeconds());
    }

protected:
    double GetSeconds() const { return static_cast<double>(milliseconds_) / 1000; }
    // Zero and negative values fail, so that a missing time or a race that was not won does not
    // look like a very quick one. The bound itself still passes.
    bool IsWithinTime(long milliseconds) const { return milliseconds > 0 && milliseconds <= milliseconds_; }

    const long milliseconds_;
};

class Reach100KmHObjective final : public TimedObjective {
public:
    using TimedObjective::TimedObjective;

    bool IsCompleted() const override {
        // A player who never reached 100 km/h has no time here; the 0 put in its place is rejected
        // by `IsWithinTime`.
        return IsWithinTime(ToMilliseconds(Race().playerRaceInfo.timeTo100KmH.value_or(0)));
    }

    std::string GetObjectiveText() const override {
        return Format(Localize(IsMetric() ? "STR_STAR_REQ_REACH_HUNDRED" : "STR_STAR_REQ_REACH_HUNDRED_MI"),
                      GetSeconds());
    }
};

enum class Lead { Narrow, Wide };

template <Lead lead>
class MarginObjective final : public TimedObjective {
public:
    using TimedObjective::TimedObjective;

    void Reset() override { WriteLog("%s:Reset - success", className_); }

    bool IsCompleted() const override {
        const RaceEvent& race = Race();
        // Without an opponent there is no margin, so neither the narrow nor the wide objective can
        // be completed.
        if (!race.enemy) return false;
        // Each time is rounded before the subtraction, so the margin agrees with the two times as
        // shown. For 12.8004 and 12.2996 it is 12800 - 12300 = 500, where rounding the difference
        // would give 501.
        const long margin = ToMilliseconds(race.enemy->ratingInfo.time) - ToMilliseconds(race.playerRaceInfo.raceTime);
        // Narrow includes the bound and wide excludes it: with a time of 0.5 s, a margin of
        // exactly 500 completes the narrow objective and not the wide one.
        return lead == Lead::Narrow ? IsWithinTime(margin) : margin > milliseconds_;
    }

    std::string GetObjectiveText() const override {
        return Format(Localize(lead == Lead::Narrow ? "STR_STAR_REQ_DIFFERENCE_LESS" : "STR_STAR_REQ_DIFFERENCE_MORE"),
                      GetSeconds());
    }
};

}  // namespace

void LoadStarTaskObjectiveKinds() {
    StarTaskObjectiveFactory& factory = StarTaskObjectiveFactory::GetInstance();

    // What follows the id goes to the constructor ahead of the id and the definition. A trailing
    // number picks the constructor with a fixed bound; without it the bound comes from the
    // definition, as for the nitro limit further down, which uses the same class.
    factory.Register<NitroObjective<IsAnyNitro, AtMost>>("DontUseNitro", "DontUseNitroObjective",
                                                         "STR_STAR_REQ_NO_NITRO", 0);
    factory.Register<PerformPerfectShiftsOnlyObjective>("PerformPerfectShiftsOnly");
    factory.Register<ShiftsObjective<IsPerfectShiftUp>>("PerformPerfectShifts", "PerformPerfectShiftsObjective",
                                                        "STR_STAR_REQ_PERFECT_SHIFTS");
    factory.Register<ShiftsObjective<IsPerfectStart>>("PerformPerfectStart", "PerformPerfectStartObjective",
                                                      "STR_STAR_REQ_PERFECT_START", 1);
    factory.Register<Reach100KmHObjective>("Reach100KmH", "Reach100KmHObjective");
    factory.Register<ReachSpeedObjective>("ReachSpeed");
    factory.Register<NitroObjective<IsExtremeNitro, AtLeast>>("UseExtremeNitro", "UseExtremeNitroObjective",
                                                              "STR_STAR_REQ_EXTREME_NITRO_LIM");
    factory.Register<NitroObjective<IsAnyNitro, AtMost>>(
        "UseNitroNotMoreThanNTimes", "UseNitroNotMoreThanNTimesObjective", "STR_STAR_REQ_NITRO_LIM");
    factory.Register<NitroObjective<IsAnyNitro, AtLeast>>("UseNitro", "UseNitroObjective", "STR_STAR_REQ_NITRO");
    factory.Register<MarginObjective<Lead::Narrow>>("WinWithLessThanXSecondsDifference",
                                                    "WinWithLessThanXSecondsDifferenceObjective");
    factory.Register<MarginObjective<Lead::Wide>>("WinWithMoreThanXSecondsDifference",
                                                  "WinWithMoreThanXSecondsDifferenceObjective");
}

}  // namespace quartermile
