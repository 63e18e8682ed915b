/*
 * Runs the main menu: news badges, the download button, the black market deals and the rotating
 * adverts. Loading first adds the general listeners, then sets up the parts in a fixed order,
 * because the advert rotation needs to know whether the market strip was kept. Changes of the
 * internet connection collect the adverts again and restart their animation. The build edition
 * decides which buttons are touched, and the list of needed widgets follows the same conditions.
 */
#include "ui/lobby.h"

#include <string>

#include "host/engine/format.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/achievement_manager.h"
#include "host/services/black_market_manager.h"
#include "host/services/build_constants.h"
#include "host/services/dlc_manager.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/link_manager.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/bm_timer_task.h"
#include "ui/card.h"
#include "ui/profile/profile_state.h"
#include "ui/zot_widget_rotator.h"

namespace quartermile {
namespace {

/// The badge that flags news on a button.
void SetPromoCorner(const Widget& button, bool visible) { button.Require("promo_corner")->SetVisible(visible); }

struct MenuButton {
    const char* id;
    // True for a button that is left alone in the premium edition, both when badges are set and
    // when needs are listed.
    bool isFreemiumOnly;
};

/// The buttons whose badges the lobby sets.
constexpr MenuButton kMenuButtons[] = {{"garage_btn", false},      {"career_btn", false},
                                       {"leaderboard_btn", false}, {"daily_tasks_btn2", true},
                                       {"multiplayer_btn", true},  {"tle_btn", true}};

/// The main menu. Most of its buttons only navigate, and those the state machine binds.
class LobbyLayout final : public ScreenLayout {
public:
    explicit LobbyLayout(WidgetPtr root) : ScreenLayout(std::move(root)), adverts_(root_->Require("advert_cont")) {
        WriteLog("[LOBBY] init!");
    }

    void DidLoad() override {
        // The profile button belongs to the top bar, not to this layout. Its badge needs both an
        // unclaimed achievement and the loaded DLC.
        SetPromoCorner(*TopBar::GetInstance().profileButton,
                       AchievementManager::GetInstance().ThereAreAchievementsToClaim() && IS_DLC_LOADED());

        // Both events lead to one handler without an argument, which asks for the current
        // connection state instead of relying on the event.
        listeners_.Add<InternetConnectedEvent, &LobbyLayout::OnInternetTurned>(Game::GetInstance(), this);
        listeners_.Add<InternetConnectionLostEvent, &LobbyLayout::OnInternetTurned>(Game::GetInstance(), this);
        // Listens on the layout itself, so one handler receives button releases and tells them
        // apart by id.
        listeners_.Add<&LobbyLayout::OnButtonContainerReleased>(*this, this);

        if (!Build().VERSION_IS_FREEMIUM) InitializeDownloadButton();
        InitializeBlackMarketContainer();
        InitializeMenuButtons();
        // Must follow the market setup, which sets `marketStrip_`. Run earlier, it would leave the
        // market out of the rotation.
        InitializeAnimation(CollectAnimationContainers());
        WriteLog("[LOBBY] Did load");
    }

private:
    void WillUnload() override { WriteLog("[LOBBY] Will unload"); }

    void InitializeDownloadButton() {
        const ButtonPtr button = root_->Require<ButtonBox>("download_btn");
        button->SetVisible(!IS_DLC_LOADED());
        // Once the DLC is loaded the button is hidden, disabled and left without a listener.
        if (IS_DLC_LOADED()) {
            button->SetEnabled(false);
        } else {
            listeners_.Add<ButtonBoxReleasedEvent, &LobbyLayout::OnDownloadPressed>(*button, this);
        }
    }

    void InitializeBlackMarketContainer() {
        const auto strip = adverts_->Require<TransformBox>("bm_transform");
        // The freemium edition always shows the market. The premium one needs both the loaded DLC
        // and an unlocked market.
        if (Build().VERSION_IS_FREEMIUM || (IS_DLC_LOADED() && BlackMarketManager::GetInstance().IsUnlocked())) {
            marketStrip_ = strip;
            tasks_.Start<BMTimerTask>(root_->Require<TextLabel>("timer"));
            FillDeals();
        } else {
            // Taken out of the tree for good, and `marketStrip_` stays null, so later collections
            // skip it.
            strip->RemoveFromParent();
        }
    }

    void FillDeals() const {
        const WidgetPtr deals = root_->Require("deals")->Require("asc");
        // Copied and stripped of its children before `deals` is emptied, so the blank tile is at
        // hand whatever that removes.
        const WidgetPtr offerTemplate = root_->Require("1")->Clone();
        offerTemplate->RemoveAllChildren();
        deals->RemoveAllChildren();

        for (const UpgradeCard& offer : BlackMarketManager::GetInstance().GetOfferManager().GetOffers()) {
            const WidgetPtr tile = offerTemplate->Clone();
            // The count is read before the tile is added, so the ids run "0", "1", "2" and so on.
            tile->SetId(std::to_string(deals->GetChildCount()));
            deals->AddChild(tile);

            const auto card = UI::CardFactory::CreateCard(offer);
            // A deal is shown without its number of copies.
            card->RemoveCountContainer();
            // Only the root widget is kept, by the tile. The card object ends with this pass of
            // the loop and is never subscribed, unlike the cards in the inventory.
            tile->AddChild(card->root);
        }
    }

    void InitializeMenuButtons() {
        const ButtonPtr leaderboardButton = root_->Require<ButtonBox>("leaderboard_btn");
        listeners_.Add<ButtonBoxReleasedEvent, &LobbyLayout::OnLeaderboardButtonPressed>(*leaderboardButton, this);

        for (const MenuButton& button : kMenuButtons) {
            if (!Build().VERSION_IS_FREEMIUM && button.isFreemiumOnly) continue;
            // The `string_view` makes this a comparison of text. Two `const char*` would be
            // compared by address. Every other button gets `false`, which hides its badge.
            const bool hasNews = button.id == std::string_view("daily_tasks_btn2") && Profile().IsDailyTasksUpdated();
            SetPromoCorner(*root_->Require(button.id), hasNews);
        }
    }

    ZOTWidgetRotator::Tiles CollectAnimationContainers() const {
        const auto moreGames = adverts_->Require<TransformBox>("mg_transform");
        // Set again on each call, because the connection may have changed. A build with
        // `USE_ZOT_PHD` shows the tile even when offline.
        moreGames->SetVisible(Game::GetInstance().HasInternetConnection() || Build().USE_ZOT_PHD);

        ZOTWidgetRotator::Tiles tiles;
        if (moreGames->IsVisible()) tiles.push_back(moreGames);
        if (marketStrip_) tiles.push_back(marketStrip_);
        return tiles;
    }

    void InitializeAnimation(ZOTWidgetRotator::Tiles tiles) {
        // The old rotation is ended first, so that two tasks never move the same tiles.
        if (animationTask_) animationTask_->Complete();
        // Two tiles rotate, a single one is simply put in view, and with none there is nothing to
        // do.
        if (tiles.size() > 1) {
            animationTask_ = tasks_.Start<ZOTWidgetRotator>(std::move(tiles));
        } else if (!tiles.empty()) {
            ZOTWidgetRotator::PutInView(*tiles.front());
        }
    }

    // Only two ids trigger anything here. Other releases are just logged.
    void OnButtonContainerReleased(const ButtonBoxReleasedEvent& event) {
        const std::string& id = event.button->GetId();
        WriteLog("[LOBBY] OnButtonContainerReleased(%s)", id);
        if (id == "more_games_btn") {
            WriteLog("[LOBBY][ZOT BUTTON] Enter more games");
            LinkManager::GetInstance().EnterMoreZandrelGames();
        } else if (id == "black_market_btn") {
            WriteLog("[LOBBY][BM BUTTON] Enter black market");
            GameLogic::EmitTrigger("Trigger.ToBlackMarket");
        }
    }

    // Leaves the choice in the shared `ProfileState` and emits no trigger itself.
    void OnLeaderboardButtonPressed() { ProfileState::GetInstance().selectedCategory = ProfileCategoryId::Leaderboard; }

    void OnDownloadPressed() {
        WriteLog("[LOBBY] Download button pressed");
        GameLogic::EmitTrigger("to_GS_PopUp_DLC");
    }

    void OnInternetTurned() {
        WriteLog("[LOBBY] Internet connection turned");
        InitializeAnimation(CollectAnimationContainers());
    }

    WidgetPtr adverts_;
    /// Null when loading left the strip out, even if the market opens while the lobby is shown.
    std::shared_ptr<TransformBox> marketStrip_;
    // The last rotation started, kept so that a change of connection can end it. Null until two
    // tiles were available at once.
    TaskPtr animationTask_;
};

WidgetNeeds LobbyNeeds() {
    // Needed even where the market is closed, since the strip has to be found before it can be
    // removed.
    WidgetNeeds needs{Need<TransformBox>("advert_cont/bm_transform"),
                      Need<TransformBox>("advert_cont/mg_transform"),
                      Need<TextLabel>("timer"),
                      Need("deals/asc"),
                      Need("1"),
                      Need<ButtonBox>("leaderboard_btn")};
    if (!Build().VERSION_IS_FREEMIUM) needs.push_back(Need<ButtonBox>("download_btn"));
    for (const MenuButton& button : kMenuButtons) {
        // The exact opposite of the skip condition in `InitializeMenuButtons`. The two must change
        // together, or a badge could be set on a widget that was not listed here.
        if (Build().VERSION_IS_FREEMIUM || !button.isFreemiumOnly)
            needs.push_back(Need(Format("%s/promo_corner", button.id)));
    }
    return needs;
}

}  // namespace

void LoadLobby() {
    // The needs are worked out during this call and read `Build()`, so the build constants must be
    // available before the lobby is registered.
    UI::RegisterEditionLayout<LobbyLayout>("Lobby", "lobby/default", "lobby_pre/default", LobbyNeeds());
}

}  // namespace quartermile
