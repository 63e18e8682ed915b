/*
 * Builds the game's services into the host one after another, from game data through the player,
 * the economy and the race to the screens and tutorials. The constructors do the wiring: they add
 * sections to the save, register layouts, give the state machine conditions and actions, and
 * listen for events. `SaveManager`, `StateMachine`, `HostEvents` and the `Game` must therefore be
 * in place before the call, as `HeadlessGameSettings`, `HeadlessCoppaManager` and
 * `HeadlessDebugManager` reach for them while they are built. No exception is caught here: once
 * one is thrown, the services further down are not reached.
 */
#include "headless/services.h"

#include "headless/content/content_folder.h"
#include "headless/content/reward_definitions.h"
#include "headless/daily/daily_flow.h"
#include "headless/daily/headless_daily_rewards_manager.h"
#include "headless/daily/headless_daily_task_manager.h"
#include "headless/daily/milestones.h"
#include "headless/data/headless_career_data.h"
#include "headless/data/headless_chest_generator.h"
#include "headless/data/headless_game_data.h"
#include "headless/data/headless_global_params.h"
#include "headless/data/headless_rating_manager.h"
#include "headless/data/headless_sprites_storage.h"
#include "headless/debug/headless_debug_manager.h"
#include "headless/debug/headless_game_options.h"
#include "headless/economy/headless_black_market.h"
#include "headless/economy/headless_gasoline_manager.h"
#include "headless/economy/headless_price_manager.h"
#include "headless/economy/headless_rewards_helper.h"
#include "headless/economy/headless_sorting_data.h"
#include "headless/economy/headless_store.h"
#include "headless/economy/headless_upgrades_helper.h"
#include "headless/online/headless_dlc_manager.h"
#include "headless/online/headless_leaderboards.h"
#include "headless/online/headless_link_manager.h"
#include "headless/online/headless_player_data.h"
#include "headless/online/headless_social_service.h"
#include "headless/online/headless_version.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/profile/headless_session.h"
#include "headless/race/headless_race.h"
#include "headless/race/headless_traffic.h"
#include "headless/race/race_cameras.h"
#include "headless/race/race_flow.h"
#include "headless/race/race_pause.h"
#include "headless/race/racer_rigs.h"
#include "headless/rewards/headless_achievement_manager.h"
#include "headless/rewards/headless_consolation_prize_manager.h"
#include "headless/rewards/headless_star_task_manager.h"
#include "headless/rewards/prize_road.h"
#include "headless/rewards/results_flow.h"
#include "headless/rewards/reward_relay.h"
#include "headless/screens/boss_intros.h"
#include "headless/screens/chest_screens.h"
#include "headless/screens/download_popup.h"
#include "headless/screens/fuel_popups.h"
#include "headless/screens/headless_top_bar.h"
#include "headless/screens/low_rank_warning.h"
#include "headless/screens/name_change_popups.h"
#include "headless/screens/not_enough_popups.h"
#include "headless/settings/headless_app_utils.h"
#include "headless/settings/headless_coppa_manager.h"
#include "headless/settings/headless_game_settings.h"
#include "headless/tutorials/headless_recollection_manager.h"
#include "headless/tutorials/headless_tutorial_manager.h"
#include "headless/tutorials/preparation.h"
#include "headless/tutorials/situations.h"
#include "host/engine/host.h"
#include "host/services/cheat_params.h"

namespace quartermile {

// The order matters three times over: a service may use those above it while it is built, they hear `HostEvents` in
// this order, and their sections of the save are restored in it.
void InstallServices(Host& host, const ContentFolder& content) {
    // Game data
    host.Install<Cheats::CheatParams>();
    host.Install<HeadlessGlobalParams>(content);
    host.Install<HeadlessSpritesStorage>();
    host.Install<HeadlessGameData>(content);
    host.Install<HeadlessRatingManager>();
    host.Install<HeadlessChestGenerator>(content);
    host.Install<HeadlessCareerData>(content);
    host.Install<Milestones>(content);
    // Installs nothing and gets the content without the host. It stands behind the game data and
    // ahead of everything that concerns the player, so an exception from it leaves the rest
    // uninstalled.
    CheckRewardDefinitions(content);

    // The device
    host.Install<HeadlessGameSettings>();
    // Registers the layout "WaitingPopUp" as it is built. `CheckBoundButtons` looks layouts up in
    // the registry, so it has to run after this list, not before it.
    host.Install<HeadlessAppUtils>();
    // Adds the save section "privacy" after the "settings" of `HeadlessGameSettings`, so a stored
    // language is applied before the stored answer about the player's age.
    host.Install<HeadlessCoppaManager>();
    host.Install<HeadlessGameOptions>();
    host.Install<HeadlessDebugManager>();

    // The player
    host.Install<HeadlessProfileManager>();
    host.Install<HeadlessSession>();
    host.Install<HeadlessGasolineManager>(content);

    // Economy
    host.Install<HeadlessUpgradesHelper>(content);
    host.Install<HeadlessPriceManager>(content);
    host.Install<HeadlessRewardsHelper>();
    host.Install<HeadlessSortingData>();
    host.Install<HeadlessBlackMarket>(content);
    host.Install<HeadlessStore>(content);

    // The race
    host.Install<HeadlessRace>();
    host.Install<RacerRigs>(content);
    host.Install<HeadlessTraffic>(content);
    host.Install<RaceCameras>();
    // Comes after the race, its rigs, traffic and cameras, so its constructor may use them and it
    // hears an event after they have.
    host.Install<RaceFlow>();
    host.Install<RacePause>();

    // Rewards
    host.Install<RewardRelay>();
    host.Install<ScriptAchievementGenerator>();
    // The generator goes in just before the manager, so that the manager's constructor may already
    // use it. The same holds for the pairs of consolation prizes, star tasks and daily tasks.
    host.Install<HeadlessAchievementManager>(content);
    host.Install<ScriptConsolationPrizeGenerator>();
    host.Install<HeadlessConsolationPrizeManager>(content);
    host.Install<StarTaskSetGenerator>();
    host.Install<HeadlessStarTaskManager>(content);
    // Stands behind the managers of achievements, consolation prizes and star tasks, and so hears
    // an event after all three.
    host.Install<ResultsFlow>();
    host.Install<PrizeRoad>();

    // Daily tasks and rewards
    host.Install<ScriptDailyTaskGenerator>();
    host.Install<HeadlessDailyTaskManager>(content);
    host.Install<HeadlessDailyRewardsManager>(content);
    host.Install<DailyFlow>();

    // Online
    host.Install<HeadlessDLCManager>();
    host.Install<HeadlessLeaderboardMgr>(content);
    host.Install<HeadlessLinkManager>();
    host.Install<HeadlessSocialService>(content);
    host.Install<HeadlessPlayerData>(content);
    host.Install<HeadlessVersion>();

    // Screens
    host.Install<HeadlessTopBar>();
    // Its popup for the soft currency settles the profile's order, so it belongs below the
    // services of the player.
    host.Install<NotEnoughPopups>(content);
    host.Install<DownloadPopup>();
    host.Install<ChestScreens>();
    host.Install<NameChangePopups>();
    host.Install<LowRankWarning>();
    host.Install<FuelPopups>();
    host.Install<BossIntros>();

    // Tutorials
    host.Install<ScriptTutorialPointGenerator>();
    host.Install<Situations>();
    // May use the tutorial points' generator and the situations while it is built; moved above
    // them, it would find neither.
    host.Install<HeadlessTutorialManager>();
    host.Install<Preparation>();
    // The last in the list hears `HostEvents` after the other services here. A new service goes
    // below those that its constructor uses, and above those that must hear an event after it.
    host.Install<HeadlessRecollectionManager>();
}

}  // namespace quartermile
