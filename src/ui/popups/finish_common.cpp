/*
 * Fills the race results from the finished race, the last payout and the consolation prizes, then
 * starts the entry animation. `DidLoad` drives it all, and its order matters: the old level is
 * read before `StartAnimation` refreshes it, and the coin rows are built before the animation and
 * sounds look at the grid. Touches set a flag shared with the animation steps. The forward button
 * may lead to the helmet category of the garage, through the shared garage state and a trigger.
 */
#include "ui/popups/finish_common.h"

#include <utility>

#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/consolation_prize_manager.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"
#include "host/services/sprites_storage.h"
#include "host/services/tutorial_keys.h"
#include "online/online_user.h"
#include "ui/base.h"
#include "ui/garage/garage_state.h"
#include "ui/level_display.h"
#include "ui/popups/finish_animation.h"
#include "ui/profile/profile_level.h"
#include "ui/race_rewarder.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

/// The grid of what the race paid in soft currency.
class CoinRows {
public:
    // The template is taken out of the grid so that it is neither shown nor counted as a row: the
    // animation and the sounds go by the grid's children. `model_` keeps it alive for cloning.
    // `grid_` must stay declared before `model_`, whose initializer reads it.
    explicit CoinRows(WidgetPtr grid) : grid_(std::move(grid)), model_(grid_->Require("coins_params_template")) {
        model_->RemoveFromParent();
    }

    void AddWinReward(int amount) {
        // A win has no count to show, so the label that `AddRow` answers with is hidden.
        AddRow("fake_WinRace_coins", "$STR_RESULT_SCREEN_WIN_REWARD", amount)->SetVisible(false);
    }

    void AddPrize(const ConsolationPrize& prize) {
        // The comparison is with the prize's exact name, so renaming either prize drops its count.
        // Other prizes get an empty text in place of the template's.
        const bool showsCount = prize.name == "Good shifts" || prize.name == "Perfect shifts";
        AddRow(prize.name + "_coins", prize.name, prize.GetEarnedAmount())
            ->SetText(showsCount ? " x" + Localizer::GetInstance().FormatCurrency(prize.GetExecutionCount()) : "");
    }

    int GetTotal() const { return total_; }

private:
    /// Answers with the row's count label.
    std::shared_ptr<TextLabel> AddRow(std::string id, std::string_view title, int amount) {
        const WidgetPtr row = model_->Clone();
        row->SetId(std::move(id));
        row->Require<TextLabel>("coins_parameter")->SetText(title);
        row->Require<TextLabel>("coins_quantity")->SetText(Localizer::GetInstance().FormatCurrency(amount));
        grid_->AddChild(row);
        // Summed here, where the row is made, so the total cannot differ from the rows on the
        // screen.
        total_ += amount;
        return row->Require<TextLabel>("coins_parameter_quantity");
    }

    WidgetPtr grid_;
    WidgetPtr model_;
    int total_ = 0;
};

/// The first side-job win is where the helmet tutorial takes over.
bool ShouldRedirectToHelmets() {
    // The count must be exactly 1, so from the second win on the player is no longer redirected,
    // even if the tutorial is still not passed.
    return Race().DidPlayerWin() && Session().currentSeasonIdx == 0 &&
           CurrentRaceInfo().levelInfo.type == TrackType::SideJob && Profile().GetSideJob(0).currentWonRaces == 1 &&
           !IsTutorialPassed(DoneKey::kHelmets);
}

}  // namespace

FinishPopUpCommon::FinishPopUpCommon(WidgetPtr root) : HostingLayout(std::move(root)) {
    WriteLog("FinishPopUpCommon Now!");
}

void FinishPopUpCommon::DidLoad() {
    Assert(Race().player != nullptr, "FinishPopUpCommon is shown without a race");
    // Nothing refreshes the cache after the payout, so it still holds the level from before the race.
    const int prevLevel = ProfileLevel::GetInstance().level;

    // Until the fueling tutorial is passed, "tearing" is not offered.
    if (!IsTutorialPassed(DoneKey::kFueling)) UI::SetOffered(*root_->Require("tearing"), false);
    ListenToTouches();

    // Both blocks contain a "bike_pic", so the lookup goes through the block first; from the root
    // the id would be ambiguous.
    root_->Require("player_info")
        ->Require<Picture>("bike_pic")
        ->SetSprite(Sprites().GetBikeIcon(Race().player->bikeId));
    root_->Require("rival_info")->Require<Picture>("bike_pic")->SetSprite(Sprites().GetBikeIcon(Race().enemy->bikeId));
    if (!IsTestRide()) ShowEarnings();

    if (Race().DidPlayerWin()) {
        WriteLog("FinishPopUpCommon:DidLoad -> Player is Win");
        PostProfileStatisticToLeaderboard();
    }
    // Saved after a defeat and a test ride too, not just after a win.
    PlayerProfileManager::GetInstance().SaveProfile();

    StartAnimation(prevLevel);
    root_->Layout();

    // Forgets any earlier category, so that one is selected after this screen only if something
    // sets it later, as `OnForwardReleased` does.
    GarageState::GetInstance().selectedCategory.reset();
    if (Build().VERSION_IS_FREEMIUM) {
        listeners_.Add<&FinishPopUpCommon::OnForwardReleased>(*root_->Require("forward_btn"), this);
    }
    Game::GetInstance().Dispatch(FinishLayoutIsLoadedEvent{LayoutCast<FinishPopUpCommon>(shared_from_this())});

    // Comes after the event, so a handler that shows the hint during the dispatch has it hidden
    // again here.
    root_->Require("hint_cont")->SetVisible(false);
    UpdateLevelProgress();
    WriteLog("FinishPopUpCommon did load!");
}

void FinishPopUpCommon::WillUnload() { WriteLog("FinishPopUpCommon will unload!"); }

void FinishPopUpCommon::ListenToTouches() {
    listeners_.Add<PushButtonPressedEvent>(*this, [](const PushButtonPressedEvent& event) {
        WriteLog("FinishPopUpCommon:OnButtonPressed(%s)", event.button->GetId());
    });
    listeners_.Add<ButtonBoxPressedEvent>(*this, [](const ButtonBoxPressedEvent& event) {
        WriteLog("FinishPopUpCommon:OnButtonContainerPressed(%s)", event.button->GetId());
    });
    // Presses are taken both from the screen itself and from the sensor. Setting the flag twice
    // does no harm.
    listeners_.Add<&FinishPopUpCommon::OnSensorPressed>(*this, this);
    listeners_.Add<&FinishPopUpCommon::OnSensorPressed>(*root_->Require("touch_sensor"), this);
}

void FinishPopUpCommon::ShowEarnings() {
    // `rows` is local, but its clones stay in the grid. The template does not, so this method can
    // run just once for a screen.
    CoinRows rows(root_->Require("coins_params_grid"));
    int prestige = 0;

    const LastPayout& payout = LastPayout::GetInstance();
    if (Race().DidPlayerWin() && payout.RaceRewards) {
        bool lacksWinRow = payout.WinRewardHasSC;
        for (const RewardItem& item : *payout.RaceRewards) {
            if (item.type == RewardItemType::Prestige) prestige = item.GetAmount();
            // `std::exchange` clears the flag as it reads it, so the first soft currency item
            // alone gets a row. The type is checked first, so other items leave the flag as it is.
            // With prestige 20 and soft currency 500 and 100, prestige is 20 and the win row shows
            // 500.
            if (item.type == RewardItemType::SoftCurrency && std::exchange(lacksWinRow, false)) {
                rows.AddWinReward(item.GetAmount());
            }
        }
    }
    // Completed prizes count whether or not the player won, so a defeat can still earn coins.
    for (const auto& prize : ConsolationPrizeManager::GetInstance().GetPrizes()) {
        if (prize->IsCompleted()) rows.AddPrize(*prize);
    }

    totalCoinsAmount_ = rows.GetTotal();
    root_->Require<TextLabel>("coins_total")->SetText(Localizer::GetInstance().FormatCurrency(totalCoinsAmount_));
    root_->Require<TextLabel>("pp_total")->SetText(Format("%d", prestige));
}

void FinishPopUpCommon::StartAnimation(int prevLevel) {
    // `ProfileLevel::Update()` refreshes the cached level, hence the old one comes in as a
    // parameter. Going from 4 to 5 requests the level-up popup; staying at 4 does not.
    tasks_.Start(MakeFinishAnimation(*root_, {.playerWon = Race().DidPlayerWin(),
                                              .isTestRide = IsTestRide(),
                                              .levelRaised = ProfileLevel::Update().level > prevLevel,
                                              .skip = skip_}));
    // Handed to the shared scheduler rather than to this screen's `tasks_`, so the sounds are not
    // tied to the screen's own tasks.
    TaskScheduler::GetInstance().Add(MakeFinishSounds(root_->Require("coins_params_grid")->GetChildCount()));
}

void FinishPopUpCommon::UpdateLevelProgress() {
    WriteLog("FinishPopUpCommon:UpdateLevelProgress");
    LevelDisplay(*root_).Update();
}

void FinishPopUpCommon::OnSensorPressed(const TouchSensorPressedEvent& event) {
    // The steps hold the same bool, so they see the change while running. The calls at the end of
    // the sequence are not given the flag.
    WriteLog("FinishPopUpCommon:OnSensorPressed(%s)", event.sensor->GetId());
    *skip_ = true;
}

void FinishPopUpCommon::OnForwardReleased(const ButtonBoxReleasedEvent& event) {
    // Removed first, so a second release cannot emit the trigger again.
    listeners_.Remove<&FinishPopUpCommon::OnForwardReleased>(*event.button, this);
    if (!ShouldRedirectToHelmets()) return;
    // The category is set before the trigger, so that it is in place when the change of screen is
    // requested.
    GarageState::GetInstance().selectedCategory = GarageCategory::Helmets;
    GameLogic::EmitTrigger("Forcibly_go_to_garage_helmets_category");
}

namespace {

// The `TransformBox` entries are the elements that the entry animation moves. A box added there
// needs an entry here as well.
WidgetNeeds FinishPopUpCommonNeeds() {
    return {Need("restart_btn"),
            Need("tearing"),
            Need<TransformBox>("bottom"),
            Need("bottom_buttons"),
            Need("bottom_buttons/>s"),
            Need("bottom_buttons/restart_btn"),
            Need("bottom_buttons/tearing"),
            Need("coins_params_grid/coins_params_template"),
            Need<TransformBox>("coins_params_template/coins_parameter_container"),
            Need<TextLabel>("coins_params_template/coins_parameter_quantity"),
            Need<TransformBox>("coins_params_template/coins_quantity_container"),
            Need<TextLabel>("coins_total"),
            Need("forward_btn"),
            Need("garage_btn"),
            Need("hint_cont"),
            Need("level"),
            Need<ProgressBar>("level_progress"),
            Need<Picture>("player_info/bike_pic"),
            Need<TextLabel>("player_info/player_time"),
            Need<TransformBox>("player_info/player_time_container"),
            Need("players_info"),
            Need<TransformBox>("players_info/player_info"),
            Need<TransformBox>("players_info/rival_info"),
            Need<TextLabel>("pp_total"),
            Need<TransformBox>("right_info"),
            Need("right_info/coins_params_grid"),
            Need("right_info/total"),
            Need<Picture>("rival_info/bike_pic"),
            Need<TextLabel>("rival_info/player_time"),
            Need<TransformBox>("rival_info/player_time_container"),
            Need("tearing_default_btn"),
            Need<TransformBox>("top"),
            Need<TransformBox>("totals/coins_total_container"),
            Need("touch_sensor"),
            Need("touch_sensor/../>v"),
            Need<TextLabel>("user_level"),
            Need<TextLabel>("user_level_progress")};
}

// The two labels that `AddRow` fills, registered for the resource rather than for the layout
// class.
WidgetNeeds RaceFinishDefaultNeeds() {
    return {Need<TextLabel>("coins_params_template/coins_parameter"),
            Need<TextLabel>("coins_params_template/coins_quantity")};
}

}  // namespace

void LoadFinishCommon() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("race_finish/default", RaceFinishDefaultNeeds());
    UI::RegisterLayout<FinishPopUpCommon>("FinishPopUpCommon", "race_finish/default", FinishPopUpCommonNeeds());
}

}  // namespace quartermile
