#include "ui/popups/star_task_rewards_info.h"

#include "host/engine/log.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/star_task.h"
#include "ui/base.h"
#include "ui/popups/rewards_info.h"

namespace quartermile {
namespace {

class StarTaskRewardsInfo final : public RewardsInfoLayout {
public:
    explicit StarTaskRewardsInfo(WidgetPtr root) : RewardsInfoLayout(std::move(root)) {
        root_->Require("daily_top")->SetVisible(false);
        root_->Require("claim_btn")->SetVisible(false);
        root_->Require("ok_btn")->SetVisible(true);
    }

private:
    std::vector<Reward> GetRewardItems() const override {
        WriteLog("StarTaskRewardsInfo:GetRewardItems");
        return StarTaskManager::GetInstance().GetSet(Session().currentSeasonIdx).GetRewards();
    }

    int GetRewardItemsCount() const override {
        WriteLog("StarTaskRewardsInfo:GetRewardItemsCount");
        return Profile().GetSeason(Session().currentSeasonIdx).GetStarTask().GetCompletedTasksWithinAllSlotsCount();
    }

    bool IsRewardAvailable() const override {
        WriteLog("StarTaskRewardsInfo:IsRewardAvailable");
        return true;
    }
};

WidgetNeeds StarTaskRewardsInfoLayoutNeeds() {
    const WidgetNeeds cell{Need("active"), Need("locked"), Need("passed")};
    return Joined({{Need("claim_btn"), Need("daily_top"), Need("ok_btn"), Need("prizes_grid"), Need("?timer")},
                   Within("default_item_template", cell),
                   Within("super_item_template", cell)});
}

}  // namespace

void LoadStarTaskRewardsInfo() {
    UI::RegisterLayout<StarTaskRewardsInfo>("StarTaskRewardsInfoLayout", "popups/daily_star_rewards",
                                            StarTaskRewardsInfoLayoutNeeds());
}

}  // namespace quartermile
