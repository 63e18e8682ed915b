/*
 * Brings the UI modules in by handing their load functions to Require one after another. The
 * modules do not depend on this code; it alone knows the whole list and the order, and decides
 * which of them an edition gets.
 */
#include "ui/ui_package.h"

#include "game/logic.h"
#include "host/services/build_constants.h"
#include "ui/black_market.h"
#include "ui/card.h"
#include "ui/career/boss_message_popup.h"
#include "ui/career/career.h"
#include "ui/chest_scene_layout.h"
#include "ui/daily_tasks.h"
#include "ui/gameplay.h"
#include "ui/garage/garage.h"
#include "ui/hosts.h"
#include "ui/inventory.h"
#include "ui/lobby.h"
#include "ui/popups/black_market_refresh.h"
#include "ui/popups/black_market_sell_cards.h"
#include "ui/popups/blueprint_prize_popup.h"
#include "ui/popups/card_info_popup.h"
#include "ui/popups/cc_gift_notification_popup.h"
#include "ui/popups/cc_save_popup.h"
#include "ui/popups/chest_prize_popup.h"
#include "ui/popups/credits.h"
#include "ui/popups/daily_rewards.h"
#include "ui/popups/daily_task_collect_reward.h"
#include "ui/popups/fb_disconnected_popup.h"
#include "ui/popups/finish_common.h"
#include "ui/popups/game_pause_popup.h"
#include "ui/popups/hard_currency_prize_popup.h"
#include "ui/popups/language_selection.h"
#include "ui/popups/new_bike_unlocked.h"
#include "ui/popups/pre_race_info.h"
#include "ui/popups/prestige_level_up.h"
#include "ui/popups/profile_conflict_popup.h"
#include "ui/popups/race_outcome_title.h"
#include "ui/popups/star_task_rewards_info.h"
#include "ui/popups/upgrade_card_prize_popup.h"
#include "ui/profile/profile_layout.h"
#include "ui/settings/settings_layout.h"
#include "ui/shop/shop.h"
#include "ui/star_tasks/star_task_objectives_status.h"
#include "ui/star_tasks/star_tasks.h"
#include "ui/top_bar.h"
#include "ui/upgrades/upgrades_layout.h"

namespace quartermile {

// The functions are passed on by name and not called here, so running them is up to Require. A new
// screen needs its header above and a line in this list, at the place where its layout is to
// register.
void LoadUIPackage() {
    Require(UI::LoadCards);
    Require(LoadLobby);
    // The daily tasks and rewards belong to freemium. A premium build skips these three, so code
    // that runs in both editions cannot count on their layouts being registered from here.
    if (Build().VERSION_IS_FREEMIUM) {
        Require(LoadDailyTasks);
        Require(LoadDailyTaskCollectReward);
        Require(LoadDailyRewards);
    }
    Require(LoadGamePlay);
    Require(LoadRoot);
    // Loaded in both editions, because the top bar picks between its freemium and premium
    // resources and widget needs by itself.
    Require(LoadTopBar);
    Require(LoadDebugOverlay);
    Require(LoadMenuHost);
    Require(LoadPopUpHost);
    Require(LoadInventory);
    Require(LoadChestSceneLayout);
    Require(LoadGarage);
    Require(LoadUpgradesLayout);
    Require(LoadBlackMarket);
    Require(LoadProfileLayout);
    Require(LoadFinishCommon);
    Require(LoadPrestigeLevelUp);
    Require(LoadPreRaceInfo);
    Require(LoadCardInfoPopUp);
    Require(LoadHardCurrencyPrizePopUp);
    Require(LoadBlueprintPrizePopUp);
    Require(LoadChestPrizePopUp);
    Require(LoadBlackMarketRefresh);
    Require(LoadBlackMarketSellCards);
    Require(LoadUpgradeCardPrizePopUp);
    Require(LoadRaceOutcomeTitle);
    Require(LoadGamePausePopUp);
    Require(LoadNewBikeUnlocked);
    Require(LoadCCGiftNotificationPopUp);
    Require(LoadCCSavePopUp);
    Require(LoadProfileConflictPopUp);
    Require(LoadStarTaskRewardsInfo);
    Require(LoadCredits);
    Require(LoadFBDisconnectedPopUp);
    Require(LoadShop);
    Require(LoadCareer);
    Require(LoadBossMessagePopup);
    Require(LoadSettingsLayout);
    // This one call registers the star-task screen and also the needs of its prize part. The
    // verdict on a finished star task is a layout of its own, loaded next.
    Require(LoadStarTasks);
    Require(LoadStarTaskObjectivesStatus);
    Require(LoadLanguageSelection);
}

}  // namespace quartermile
