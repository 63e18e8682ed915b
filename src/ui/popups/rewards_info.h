#pragma once

#include <vector>

#include "host/engine/screen_layout.h"
#include "host/services/reward.h"

namespace quartermile {

/// A popup that shows a sequence of rewards as numbered cells: passed, active (the next one) or locked.
class RewardsInfoLayout : public ScreenLayout {
public:
    void DidLoad() final;

protected:
    explicit RewardsInfoLayout(WidgetPtr root);

    virtual void OnDidLoad() {}
    virtual std::vector<Reward> GetRewardItems() const = 0;
    /// How many of them are passed.
    virtual int GetRewardItemsCount() const = 0;
    /// Whether the one after those is active.
    virtual bool IsRewardAvailable() const = 0;
    virtual void OnWillUnload() {}

    /// Null when the layout has no "timer".
    const WidgetPtr timerLabel_;

private:
    void WillUnload() final { OnWillUnload(); }
    void AddReward(const Reward& item);
    void InitReward(Widget& state, const Reward& item) const;

    const WidgetPtr prizes_;
    const WidgetPtr defaultRewardTemplate_;
    const WidgetPtr criticalRewardTemplate_;
    int rewardsAdded_ = 0;
};

}  // namespace quartermile
