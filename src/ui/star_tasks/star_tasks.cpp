#include "ui/star_tasks/star_tasks.h"

#include <map>

#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/card.h"
#include "ui/log_presses.h"
#include "ui/reward_boxes.h"
#include "ui/star_tasks/single_star_task.h"

namespace quartermile {
namespace {

constexpr PerStarTaskSlot<const char*> kCardIds{{"body_task_1", "body_task_2", "body_task_3"}};

void ShowCount(const Widget& box, std::string_view labelId, int count) {
    box.Require<TextLabel>(labelId)->SetText(Localizer::GetInstance().FormatCount(count));
}

class StarTasksLayout final : public ScreenLayout {
public:
    explicit StarTasksLayout(WidgetPtr root) : ScreenLayout(std::move(root)) { WriteLog("StarTasksLayout here!"); }

    void DidLoad() override {
        TopBar::GetInstance().UpdateLocation(Localize("STR_TOP_BAR_STAR_TASKS"));
        LogPresses(*this, listeners_, "StarTasksLayout");

        const int season = Session().currentSeasonIdx;
        const progress::StarTasks& progress = Profile().GetSeason(season).GetStarTask();
        InitPrizeLine(progress.GetActualReward(), progress.GetActualBlueprint());
        for (const StarTaskSlot slot : kStarTaskSlots) {
            taskLayouts_.try_emplace(slot, root_->Require(kCardIds[slot]), slot, progress,
                                     [this] { UpdateTaskLayouts(); });
        }

        Session().SetLastPlayedTrackTypeForSeason(TrackType::StarTask, season);
        WriteLog("StarTasksLayout did load");
    }

private:
    void WillUnload() override {
        for (auto& [slot, card] : taskLayouts_) card.Release();
        WriteLog("StarTasksLayout will unload");
    }

    void UpdateTaskLayouts() {
        for (auto& [slot, card] : taskLayouts_) card.Update();
    }

    /// Keeps the one box that fits the reward; for a type that has none, the line stays empty.
    void InitPrizeLine(const Reward& actualReward, const Blueprint& actualBlueprint) {
        const WidgetPtr softBox = root_->Require("prize_soft");
        const WidgetPtr cardBox = softBox->GetParent()->RequireChild("prize_card");
        const WidgetPtr hardBox = softBox->GetParent()->RequireChild("prize_hard_blueprint");

        WidgetPtr kept;
        switch (actualReward.type) {
            case Reward::Type::SoftCurrency:
                kept = softBox;
                ShowCount(*softBox, "quantity", actualReward.currencyAmount);
                break;
            case Reward::Type::HardCurrency:
                kept = hardBox;
                ShowCount(*hardBox, "quantity", actualReward.currencyAmount);
                ShowStarBlueprint(*hardBox->Require("blueprint"), actualBlueprint);
                break;
            case Reward::Type::UpgradeCard:
                kept = cardBox;
                ShowCardPrize(*cardBox, actualReward.card);
                break;
            case Reward::Type::Blueprint:
                kept = cardBox;
                ShowBlueprintPrize(*cardBox, actualReward.blueprint);
                break;
            default: break;
        }
        for (const WidgetPtr& box : {softBox, cardBox, hardBox}) {
            if (box != kept) box->RemoveFromParent();
        }
    }

    void ShowCardPrize(const Widget& box, const UpgradeCard& card) {
        box.Require("blueprint")->SetVisible(false);
        ShowCount(box, "quantity", card.count);
        const WidgetPtr rarityBox = ShowCardBox(box, card);
        rarityBox->Require("num_cont")->SetVisible(false);
        listeners_.Add<ButtonBoxReleasedEvent>(*rarityBox->Require("card_btn"),
                                               [card] { UI::ShowUpgradeCardInfo(card); });
    }

    /// A season whose stars bring no blueprint shows none.
    static void ShowStarBlueprint(Widget& part, const Blueprint& blueprint) {
        part.SetVisible(!blueprint.bikeId.empty());
        if (blueprint.bikeId.empty()) return;
        FillBlueprintBox(part, blueprint);
        ShowCount(part, "number", blueprint.count);
    }

    static void ShowBlueprintPrize(const Widget& box, const Blueprint& blueprint) {
        HideCardBoxes(box);
        ShowCount(box, "quantity", blueprint.count);
        const WidgetPtr part = box.Require("blueprint");
        part->SetVisible(true);
        FillBlueprintBox(*part, blueprint);
    }

    std::map<StarTaskSlot, SingleStarTaskLayout> taskLayouts_;
};

WidgetNeeds StarTasksNeeds() {
    return {Need("card_btn"),
            Need("disabled"),
            Need("num_cont"),
            Need<Picture>("pic"),
            Need<TextLabel>("TextArea"),
            Need("back_side"),
            Need("back_side/top"),
            Need("back_side/top/card_info"),
            Need("bg"),
            Need("blueprint"),
            Need("body_task_1"),
            Need("bottom"),
            Need("button_clue_text"),
            Need("card_extreme"),
            Need("card_info"),
            Need("card_legendary"),
            Need("card_normal"),
            Need("card_special"),
            Need("center"),
            Need("check"),
            Need("check/green"),
            Need("check/red"),
            Need("clue"),
            Need("clue/red"),
            Need<TextLabel>("clue_text"),
            Need<TextLabel>("current_rank"),
            Need<TextLabel>("current_rank_red"),
            Need<TextLabel>("current_track"),
            Need("easy"),
            Need("equip_btn"),
            Need("face_side"),
            Need("fsc"),
            Need("fsc002"),
            Need("garage_btn"),
            Need("green"),
            Need("hard"),
            Need("info"),
            Need<Picture>("item_pic"),
            Need("list"),
            Need("medium"),
            Need("no_req"),
            Need("objectives"),
            Need("orange"),
            Need("prize_card"),
            Need("prize_card/blueprint"),
            Need<TextLabel>("prize_card/quantity"),
            Need("prize_hard_blueprint"),
            Need("prize_hard_blueprint/blueprint"),
            Need("prize_soft"),
            Need<TextLabel>("quantity"),
            Need("race_btn"),
            Need("race_btn_pre"),
            Need<TextLabel>("race_lenght"),
            Need("race_orange_btn"),
            Need("race_orange_btn_pre"),
            Need("race_red_btn"),
            Need("race_red_btn_pre"),
            Need("rank"),
            Need("red"),
            Need("req_1"),
            Need<TextLabel>("required_rank"),
            Need("requirements"),
            Need<TextLabel>("task_1"),
            Need<TextLabel>("task_2"),
            Need("top"),
            Need<TextLabel>("total_tracks")};
}

WidgetNeeds StarTasksPartsPrizeNeeds() {
    return {Need<Picture>("item_pic"), Need<TextLabel>("item_quantity"), Need<TextLabel>("prize_number"),
            Need("prize_number/..")};
}

}  // namespace

void LoadStarTasks() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("star_tasks/parts/prize", StarTasksPartsPrizeNeeds());
    UI::RegisterLayout<StarTasksLayout>("StarTasks", "star_tasks/default", StarTasksNeeds());
}

}  // namespace quartermile
