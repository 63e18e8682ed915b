#pragma once

#include <array>
#include <memory>
#include <span>

#include "headless/race/traffic_lane.h"
#include "host/services/traffic.h"

namespace quartermile {

/// Asks for the swerve so early that the clip is over before the car is reached; a locked bike gets time to land, too.
class HeadlessDodgeBehaviour final : public TrafficDodgeBehaviour {
public:
    /// The lanes must exist for as long as it is updated.
    HeadlessDodgeBehaviour(std::shared_ptr<const Racer> racer, std::span<const TrafficLane> lanes);

    void SetAnimDuration(DodgeBehaviourAnimationSlot slot, float seconds) override;
    void Update() override;
    void OnClipStateChanged(const ClipStateChangedEvent& event) override;

    float GetTrackOffset() const override;
    DodgeSide GetDodgeSide() const override;

private:
    float GetDuration(DodgeBehaviourAnimationSlot slot) const;
    /// Metres until the next car is left behind.
    float GetDistanceToClear(const TrafficLane& lane) const;
    bool IsCarInTheWay(const TrafficLane& lane) const;
    void ChangeStage(DodgeStage stage, DodgeSide side);

    std::shared_ptr<const Racer> racer_;
    std::span<const TrafficLane> lanes_;
    std::size_t centerOfMassNode_;
    std::array<float, 3> durations_{};

    std::size_t nextCar_ = 0;
    DodgeStage stage_ = DodgeStage::Exit;
    float stageTime_ = 0;
    /// That of the latest swerve.
    DodgeSide side_ = DodgeSide::None;
    bool playsDodgeClip_ = false;
    bool wantsToLookBack_ = false;
};

}  // namespace quartermile
