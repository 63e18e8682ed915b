/*
 * Decides each frame whether a racer should swerve, return to its line or look back, and
 * dispatches each change of stage. `Update` walks the cars of one lane with `nextCar_`, which only
 * moves forward, and compares the bike's distance with the lane's `travelled`. The clip lengths
 * set the lead time, and clip events report back whether a dodge is still being played.
 */
#include "headless/race/headless_dodge_behaviour.h"

#include <algorithm>
#include <utility>

#include "host/engine/assertion.h"
#include "host/engine/frame_clock.h"

namespace quartermile {
namespace {

using Slot = DodgeBehaviourAnimationSlot;

/// Metres from a car's middle, either way, over which a bike is beside it.
constexpr float kClearance = 4;
/// Seconds.
constexpr float kSafetyMargin = 0.15f;
constexpr float kLandingTime = 0.5f;

DodgeSide Opposite(DodgeSide side) { return side == DodgeSide::Left ? DodgeSide::Right : DodgeSide::Left; }

}  // namespace

// The node is looked up through `racer_`, which is initialised first; the parameter has been moved
// from by then.
HeadlessDodgeBehaviour::HeadlessDodgeBehaviour(std::shared_ptr<const Racer> racer, std::span<const TrafficLane> lanes)
    : racer_(std::move(racer)), lanes_(lanes), centerOfMassNode_(racer_->bikeModel.RequireNodeIdx("center_of_mass")) {}

void HeadlessDodgeBehaviour::SetAnimDuration(Slot slot, float seconds) {
    durations_[static_cast<std::size_t>(slot)] = seconds;
}

void HeadlessDodgeBehaviour::Update() {
    Assert(laneIdx >= 0 && std::cmp_less(laneIdx, lanes_.size()), "the track has no such lane");
    const TrafficLane& lane = lanes_[laneIdx];

    // The bounds check comes first, since `GetDistanceToClear` indexes the car. At most one car is
    // passed per update.
    if (nextCar_ < lane.cars.size() && GetDistanceToClear(lane) < 0) {
        wantsToLookBack_ = lane.cars[nextCar_++].looksBack && GetDuration(Slot::TurnBack) > 0;
        Dispatch(TrafficCarPassedEvent{});
    }

    if (IsCarInTheWay(lane)) {
        if (stage_ != DodgeStage::Enter) ChangeStage(DodgeStage::Enter, side_ = lane.cars[nextCar_].passOn);
    } else if (stage_ == DodgeStage::Enter) {
        ChangeStage(DodgeStage::Exit, side_);
    } else if (stage_ == DodgeStage::TurnBack) {
        // Withdrawn half-way through the clip, which would otherwise start over.
        stageTime_ += FrameTime();
        if (stageTime_ >= GetDuration(Slot::TurnBack) / 2) ChangeStage(DodgeStage::Exit, Opposite(side_));
    } else if (wantsToLookBack_ && !playsDodgeClip_) {
        wantsToLookBack_ = false;
        // The wish to look back waits for the dodge clip to end, but it is dropped, not kept, if
        // the bike is locked at that moment.
        if (!locked) ChangeStage(DodgeStage::TurnBack, Opposite(side_));
    }
}

void HeadlessDodgeBehaviour::OnClipStateChanged(const ClipStateChangedEvent& event) {
    playsDodgeClip_ = event.animData && event.animData->name.starts_with("dodge_");
}

float HeadlessDodgeBehaviour::GetTrackOffset() const {
    return racer_->bikeModel.GetNode(centerOfMassNode_).transform.GetTranslation().x;
}

DodgeSide HeadlessDodgeBehaviour::GetDodgeSide() const {
    if (!playsDodgeClip_) return DodgeSide::None;
    // Exactly on the centre line the offset tells nothing, so the side of the latest swerve stands
    // in.
    return GetTrackOffset() < 0 ? DodgeSide::Left : GetTrackOffset() > 0 ? DodgeSide::Right : side_;
}

float HeadlessDodgeBehaviour::GetDuration(Slot slot) const { return durations_[static_cast<std::size_t>(slot)]; }

float HeadlessDodgeBehaviour::GetDistanceToClear(const TrafficLane& lane) const {
    return lane.cars[nextCar_].start + lane.travelled + kClearance - racer_->position.y;
}

bool HeadlessDodgeBehaviour::IsCarInTheWay(const TrafficLane& lane) const {
    if (nextCar_ == lane.cars.size()) return false;

    // A bike that has swerved stays out unless there is time to return and to swerve again.
    const bool hasSwerved = stage_ == DodgeStage::Enter;
    float seconds = GetDuration(Slot::DodgeEnter) + kSafetyMargin;
    if (locked || hasSwerved) seconds += kLandingTime;
    if (hasSwerved) seconds += GetDuration(Slot::DodgeExit);

    // A bike slower than the traffic gains no ground, so its lead shrinks to the clearance instead
    // of turning negative.
    const float closingSpeed = std::max(racer_->speed - lane.speed, 0.0f);
    // The distance to clear already holds one clearance beyond the car's middle; the second makes
    // the swerve complete before the bike is beside it. With a 0.35 s enter clip, 50 m/s against
    // 20 m/s gives 8 + 30 * 0.5 = 23, so the swerve starts 19 m before the car's middle.
    return GetDistanceToClear(lane) <= 2 * kClearance + closingSpeed * seconds;
}

void HeadlessDodgeBehaviour::ChangeStage(DodgeStage stage, DodgeSide side) {
    stage_ = stage;
    stageTime_ = 0;
    Dispatch(TrafficDodgeStateChangedEvent{stage, side});
}

}  // namespace quartermile
