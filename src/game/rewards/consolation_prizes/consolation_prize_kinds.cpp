/*
 * Registers the prizes that are earned by something the player does in a race. Each object listens
 * for its event and calls ExecuteOnce when that matches; the factory's creators build the objects
 * afterwards. One template covers the four gear prizes, which differ in the quality and moment
 * they wait for.
 */
#include "game/rewards/consolation_prizes/consolation_prize_kinds.h"

#include "game/rewards/consolation_prizes/consolation_prize_factory.h"
#include "game/rewards/listening_kind.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

using Quality = GearBox::ShiftQuality;

class FinishRaceConsolationPrize final : public ListeningKind<ConsolationPrize> {
public:
    using ListeningKind::ListeningKind;

private:
    void Listen(EventTarget& target) override {
        // The event type is named because the handler takes no argument from which it could be
        // deduced.
        listeners_.Add<PlayerFinishedEvent, &FinishRaceConsolationPrize::OnRaceFinished>(target, this);
    }

    void OnRaceFinished() {
        ExecuteOnce();
        WriteLog("FinishRaceConsolationPrize:OnRaceFinished()");
    }
};

/// The launch, or any later shift, up or down.
enum class Moment { Start, Shift };

template <Quality quality, Moment moment>
class GearPrize final : public ListeningKind<ConsolationPrize> {
public:
    using ListeningKind::ListeningKind;

private:
    void Listen(EventTarget& target) override { listeners_.Add<&GearPrize::OnShift>(target, this); }

    void OnShift(const GearBoxShiftBeginEvent& shift) {
        // Logged before the test, so a shift is reported by each listening gear prize, not just by
        // the one it completes.
        WriteLog("%s:OnShift(%d)", className_, shift.quality);
        const Moment now = shift.IsLaunch() ? Moment::Start : Moment::Shift;
        // Both must match exactly: a Perfect shift from 2 to 3 completes PerfectShift but not
        // GoodShift, and a Good launch completes GoodStart alone.
        if (shift.quality == quality && now == moment) ExecuteOnce();
    }
};

}  // namespace

void LoadConsolationPrizeKinds() {
    Require(LoadConsolationPrizeFactory);
    ConsolationPrizeFactory& factory = ConsolationPrizeFactory::GetInstance();

    factory.Register<FinishRaceConsolationPrize>("FinishRace", "FinishRaceConsolationPrize");
    factory.Register<GearPrize<Quality::Perfect, Moment::Start>>("PerfectStart", "PerfectStartConsolationPrize");
    factory.Register<GearPrize<Quality::Good, Moment::Start>>("GoodStart", "GoodStartConsolationPrize");
    factory.Register<GearPrize<Quality::Perfect, Moment::Shift>>("PerfectShift", "PerfectShiftConsolationPrize");
    factory.Register<GearPrize<Quality::Good, Moment::Shift>>("GoodShift", "GoodShiftConsolationPrize");
}

}  // namespace quartermile
