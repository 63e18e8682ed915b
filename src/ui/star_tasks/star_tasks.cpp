/*
 * Builds the star-task screen: one card per slot, and above them the prize line for the current
 * season. Loading reads the season's progress once, trims the prize line to the box that fits the
 * reward and hands the same progress to each card. The cards share one callback, through which any
 * of them can have all of them refreshed. They live in a map owned by the layout and are released
 * when it unloads. The rest of the code names the widgets that the screen's resources must provide
 * and registers them together with the layout.
 */
#include "ui/star_tasks/star_tasks.h"

#include <map>

#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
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

// Indexed by slot, so the ids must stay in slot order. The same ids appear in the list of needed
// widgets below.
constexpr PerStarTaskSlot<const char*> kCardIds{{"body_task_1", "body_task_2", "body_task_3"}};

// Writes a count through the localizer, so that currencies, cards and blueprints are all formatted
// alike. The box must contain the label.
void ShowCount(const Widget& box, std::string_view labelId, int count) {
    box.Require<TextLabel>(labelId)->SetText(Localizer::GetInstance().FormatCount(count));
}

class StarTasksLayout final : public ScreenLayout {
public:
    explicit StarTasksLayout(WidgetPtr root) : ScreenLayout(std::move(root)) { WriteLog("StarTasksLayout here!"); }

    void DidLoad() override {
        TopBar::GetInstance().UpdateLocation(Localize("STR_TOP_BAR_STAR_TASKS"));
        LogPresses(*this, listeners_, "StarTasksLayout");

        // Read once, so that the prize, the cards and the remembered track type all belong to the
        // same season.
        const int season = Session().currentSeasonIdx;
        const progress::StarTasks& progress = Profile().GetSeason(season).GetStarTask();
        InitPrizeLine(progress.GetActualReward(), progress.GetActualBlueprint());
        // Each card is built in place inside the map, whose elements keep their address when
        // others are added. The callback captures this layout, which owns the cards. It refreshes
        // every card and not just the one that called, since a change in one slot may matter to
        // the others.
        for (const StarTaskSlot slot : kStarTaskSlots) {
            taskLayouts_.try_emplace(slot, root_->Require(kCardIds[slot]), slot, progress,
                                     [this] { UpdateTaskLayouts(); });
        }

        // Recorded as soon as the screen has loaded, whether or not a race follows.
        Session().SetLastPlayedTrackTypeForSeason(TrackType::StarTask, season);
        WriteLog("StarTasksLayout did load");
    }

private:
    // Releases the cards while the layout still exists. The entries themselves stay in the map
    // until the layout is destroyed.
    void WillUnload() override {
        for (auto& [slot, card] : taskLayouts_) card.Release();
        WriteLog("StarTasksLayout will unload");
    }

    void UpdateTaskLayouts() {
        for (auto& [slot, card] : taskLayouts_) card.Update();
    }

    /// Keeps the one box that fits the reward; for a type that has none, the line stays empty.
    void InitPrizeLine(const Reward& actualReward, const Blueprint& actualBlueprint) {
        // All three boxes are looked up before any is removed. The other two are found through the
        // parent of the first, as its direct children, so the three are siblings.
        const WidgetPtr softBox = root_->Require("prize_soft");
        const WidgetPtr cardBox = softBox->GetParent()->RequireChild("prize_card");
        const WidgetPtr hardBox = softBox->GetParent()->RequireChild("prize_hard_blueprint");

        // Stays null for a reward type without a case below. No box equals null, so the loop at
        // the end then removes all three.
        WidgetPtr kept;
        switch (actualReward.type) {
            case Reward::Type::SoftCurrency:
                kept = softBox;
                ShowCount(*softBox, "quantity", actualReward.currencyAmount);
                break;
            // The one case that shows two things at once: the currency amount and the season's
            // blueprint. The blueprint passed to this method is not used by the other cases, as a
            // reward of blueprint type carries its own.
            case Reward::Type::HardCurrency:
                kept = hardBox;
                ShowCount(*hardBox, "quantity", actualReward.currencyAmount);
                ShowStarBlueprint(*hardBox->Require("blueprint"), actualBlueprint);
                break;
            // Upgrade cards and blueprints share one box. Each of the two methods therefore has to
            // hide the parts that belong to the other.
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
        // Runs after the switch, when the kept box is known. For a soft-currency reward it removes
        // the card box and the hard-currency box and leaves the soft one in place.
        for (const WidgetPtr& box : {softBox, cardBox, hardBox}) {
            if (box != kept) box->RemoveFromParent();
        }
    }

    // Shows an upgrade card in the shared box: the blueprint part is hidden, the box for the
    // card's rarity is filled, and a press on it opens the card's info.
    void ShowCardPrize(const Widget& box, const UpgradeCard& card) {
        box.Require("blueprint")->SetVisible(false);
        ShowCount(box, "quantity", card.count);
        const WidgetPtr rarityBox = ShowCardBox(box, card);
        // The count already stands in the quantity label of the prize box, so the card's own
        // counter is hidden.
        rarityBox->Require("num_cont")->SetVisible(false);
        // The card is captured by value, because the press comes long after this method has
        // returned and must not depend on the reference it was given.
        listeners_.Add<ButtonBoxReleasedEvent>(*rarityBox->Require("card_btn"),
                                               [card] { UI::ShowUpgradeCardInfo(card); });
    }

    /// A season whose stars bring no blueprint shows none.
    static void ShowStarBlueprint(Widget& part, const Blueprint& blueprint) {
        // An empty bike id stands for no blueprint. The part is hidden in that case, and the early
        // return keeps the fill and the count from running on an empty blueprint.
        part.SetVisible(!blueprint.bikeId.empty());
        if (blueprint.bikeId.empty()) return;
        FillBlueprintBox(part, blueprint);
        // The count goes to a label inside the blueprint part, since the quantity label of the box
        // around it already holds the currency amount.
        ShowCount(part, "number", blueprint.count);
    }

    // The counterpart of the card prize: it hides the card boxes and turns the blueprint part on
    // explicitly before filling it.
    static void ShowBlueprintPrize(const Widget& box, const Blueprint& blueprint) {
        HideCardBoxes(box);
        ShowCount(box, "quantity", blueprint.count);
        const WidgetPtr part = box.Require("blueprint");
        part->SetVisible(true);
        FillBlueprintBox(*part, blueprint);
    }

    // Ordered by slot. Filled once in DidLoad, then only walked through to refresh or release the
    // cards.
    std::map<StarTaskSlot, SingleStarTaskLayout> taskLayouts_;
};

// Names the widgets the screen relies on, with a type where the code needs more than a plain
// widget. A widget that the layout or its cards newly look up belongs in this list, in the shared
// part if both editions have it. The clue text is in the shared part as a plain widget, and
// freemium asks for it again as a text label.
WidgetNeeds StarTasksNeeds() {
    // The hard race's button is given a caption of its own; the freemium edition also asks to refuel.
    const WidgetNeeds freemium{Need<TextLabel>("bottom/button_clue_text"),
                               Need<TextLabel>("bottom/race_red_btn/Label")};
    // The premium edition has its own red button, so the label is needed under a different path
    // than in freemium.
    const WidgetNeeds premium{Need<TextLabel>("bottom/race_red_btn_pre/Label")};
    // Joins the shared list with the list of exactly one edition, picked by the build constant.
    return Joined({{Need("back_side/center"),
                    Need("back_side/info"),
                    Need("back_side/top"),
                    Need("back_side/top/card_info"),
                    Need("bg/>green"),
                    Need("bg/>red"),
                    Need("blueprint"),
                    Need("body_task_1"),
                    Need("body_task_1/>disabled"),
                    Need("body_task_1/back_side"),
                    Need("body_task_1/face_side"),
                    Need("bottom/button_clue_text"),
                    Need("bottom/equip_btn"),
                    Need("bottom/garage_btn"),
                    Need("bottom/race_btn"),
                    Need("bottom/race_btn_pre"),
                    Need("bottom/race_orange_btn"),
                    Need("bottom/race_orange_btn_pre"),
                    Need("bottom/race_red_btn"),
                    Need("bottom/race_red_btn_pre"),
                    Need("card_btn"),
                    Need("card_info"),
                    Need("center/objectives"),
                    Need("center/requirements"),
                    Need("check/>green"),
                    Need("check/>red"),
                    Need<TextLabel>("clue/clue_text"),
                    Need("clue/orange"),
                    Need("clue/red"),
                    Need("face_side/bottom"),
                    Need("face_side/center"),
                    Need("face_side/info"),
                    Need("face_side/top"),
                    Need("face_side/top/card_info"),
                    Need("info/clue"),
                    Need("info/rank"),
                    Need("list/?req_2"),
                    Need("list/?req_3"),
                    Need("list/fsc"),
                    Need("list/fsc002"),
                    Need("list/req_1"),
                    Need("num_cont"),
                    Need<TextLabel>("objectives/task_1"),
                    Need<TextLabel>("objectives/task_2"),
                    Need<Picture>("pic"),
                    Need("prize_card/blueprint"),
                    Need("prize_card/card_extreme"),
                    Need("prize_card/card_legendary"),
                    Need("prize_card/card_normal"),
                    Need("prize_card/card_special"),
                    Need<TextLabel>("prize_card/quantity"),
                    Need("prize_hard_blueprint/blueprint"),
                    Need("prize_line/../body_task_2"),
                    Need("prize_line/../body_task_3"),
                    Need("prize_line/>prize_card"),
                    Need("prize_line/>prize_hard_blueprint"),
                    Need("prize_soft"),
                    Need<TextLabel>("prize_soft/quantity"),
                    Need<TextLabel>("rank/current_rank"),
                    Need<TextLabel>("rank/current_rank_red"),
                    Need("rank/easy"),
                    Need("rank/hard"),
                    Need("rank/medium"),
                    Need<TextLabel>("rank/race_lenght"),
                    Need<TextLabel>("rank/required_rank"),
                    Need<TextLabel>("req_1/TextArea"),
                    Need("req_1/bg"),
                    Need("req_1/check"),
                    Need<Picture>("req_1/item_pic"),
                    Need("requirements/list"),
                    Need("requirements/no_req"),
                    Need<TextLabel>("top/current_track"),
                    Need<TextLabel>("top/total_tracks")},
                   Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

// The prize part is a resource of its own, so its needs are kept apart from those of the screen.
WidgetNeeds StarTasksPartsPrizeNeeds() {
    return {Need<Picture>("item_pic"),
            Need<TextLabel>("item_quantity"),
            Need<TextLabel>("prize_number"),
            Need("prize_number/.."),
            Need("prize_number/../blueprint"),
            Need("prize_number/../card_extreme"),
            Need("prize_number/../card_legendary"),
            Need("prize_number/../card_normal"),
            Need("prize_number/../card_special")};
}

}  // namespace

// Registers two things: the needs of the prize part under its resource path, and the screen itself
// with its layout class, resource and needs.
void LoadStarTasks() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("star_tasks/parts/prize", StarTasksPartsPrizeNeeds());
    UI::RegisterLayout<StarTasksLayout>("StarTasks", "star_tasks/default", StarTasksNeeds());
}

}  // namespace quartermile
