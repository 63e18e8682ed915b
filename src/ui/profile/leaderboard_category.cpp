#include "ui/profile/leaderboard_category.h"

#include <utility>

#include "host/engine/format.h"
#include "host/engine/log.h"
#include "host/services/coppa_manager.h"
#include "host/services/dlc_manager.h"
#include "host/services/game.h"
#include "host/services/player_profile.h"
#include "host/services/social_service.h"
#include "online/online_user.h"
#include "ui/profile/leaderboard_list.h"
#include "ui/profile/leaderboard_tab_handler_task.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

const std::string& CommonName() { return LeaderboardMgr::GetInstance().leaderboardsNames.commonLeaderboardName; }

const std::string& RegionName() { return LeaderboardMgr::GetInstance().leaderboardsNames.regionLeaderboardName; }

bool IsRegionAllowed() { return LeaderboardMgr::GetInstance().isRegionLeaderboardAllow; }

Leaderboard& GetBoard(std::string_view name) {
    return LeaderboardMgr::GetInstance().GetLeaderboard(name, Leaderboard::SortType::Descending);
}

void OnFacebookButtonReleased(const ButtonBoxReleasedEvent&) {
    if (online::IsLoggedInFacebookService() && !online::IsFriendsPermissionAllowed()) {
        online::RequestRequiredPermissions();
    } else {
        OnlineLoginToFacebook();
    }
}

/// One board as the page offers it.
struct LeaderboardButtonTab {
    /// Out of the page when the board is not offered.
    ButtonPtr buttonWidget;
    LeaderboardList list;
};

/// Hears of the boards from its load on, but asks for them only once it is shown with the content and a connection.
class LeaderboardCategory final : public ProfileCategory {
public:
    LeaderboardCategory(ProfileLayout& layout, WidgetPtr pageRoot)
        : ProfileCategory(layout, ProfileCategoryId::Leaderboard, std::move(pageRoot), "leaderboard_page_btn"),
          noInternet_(pageRoot_->Require("no_internet")),
          noFbConnection_(pageRoot_->Require("no_fb_connection")),
          defaultPage_(pageRoot_->Require("default_page")),
          processing_(pageRoot_->Find("processing")),
          loginButton_(pageRoot_->Require("fb_login_btn")),
          itemContainerTemplate_(pageRoot_->Require("player_template")),
          scrollContainer_(Widget::Cast<ScrollBox>(itemContainerTemplate_->GetParent()->GetParent())),
          tabGlobal_(MakeTab(LeaderboardTypeId::Global, "lb_global_btn", "global_lb")),
          tabFriends_(MakeTab(LeaderboardTypeId::Friends, "lb_friends_btn", "friends_lb")),
          tabLocal_(MakeTab(LeaderboardTypeId::Local, "lb_local_btn", "local_lb")) {}

    void DidLoad() override {
        ProfileCategory::DidLoad();
        OfferTab(tabFriends_, CoppaManager::GetInstance().isAllowSocialLeaderboards);
        OfferTab(tabLocal_, IsRegionAllowed());
        OfferTab(tabGlobal_, true);
        UI::SetButtonPlainText(*tabLocal_.buttonWidget, "country_name",
                               Format("(%s)", LeaderboardMgr::GetInstance().coutryCode));
        scrollContainer_->RemoveAllChildren();

        pageRoot_->Require("try_again_btn")->SetVisible(false);
        loginButton_->Require<TextLabel>("reward")->SetText(Profile().GetFBConnectRewardAsString());
        if (const WidgetPtr grayButton = pageRoot_->Find("fb_login_gray_btn")) grayButton->SetVisible(false);
        OnValidateLoginInFaceBookButton();

        Subscribe();
        OnValidatePageVisibleContent();
    }

    void WillUnload() override {
        ProfileCategory::WillUnload();
        if (!isInitialized_) return;
        leaderboard_->EnableAutoReload(false);
        if (leaderboardLocal_) leaderboardLocal_->EnableAutoReload(false);
    }

private:
    LeaderboardButtonTab MakeTab(LeaderboardTypeId type, std::string_view buttonId, std::string containerId) const {
        const WidgetPtr container = itemContainerTemplate_->GetParent()->Clone();
        container->RemoveAllChildren();
        container->SetId(std::move(containerId));
        container->SetVisible(false);
        return {pageRoot_->Require<ButtonBox>(buttonId), {type, container, itemContainerTemplate_}};
    }

    void OfferTab(LeaderboardButtonTab& tab, bool isAllowed) {
        if (isAllowed) {
            listeners_.Add<ButtonBoxReleasedEvent>(*tab.buttonWidget, [this, &tab] { OnButtonTabSelected(tab); });
        } else {
            tab.buttonWidget->GetParent()->RemoveFromParent();
        }
    }

    void Subscribe() {
        Game& game = Game::GetInstance();
        listeners_.Add<&LeaderboardCategory::OnLeaderboardEvent>(game, this);
        listeners_.Add<&OnFacebookButtonReleased>(*loginButton_);
        listeners_.Add<SocialServiceLoginStateChangedEvent>(game, [this](const auto& event) {
            if (event.loggedIn) DoValidate();
        });
        listeners_.Add<SNSLoginEvent, &LeaderboardCategory::DoValidate>(game, this);
        listeners_.Add<PermissionStatusChangedEvent, &LeaderboardCategory::DoValidate>(game, this);
        listeners_.Add<InternetConnectedEvent, &LeaderboardCategory::DoValidate>(game, this);
        listeners_.Add<InternetConnectionLostEvent, &LeaderboardCategory::DoValidate>(game, this);
        listeners_.Add<UserNameChangedEvent, &LeaderboardCategory::RefreshUserName>(game, this);
    }

    // What the page shows

    void DidActive() override {
        SetDownloadContenTitleText("$STR_PROFILE_TAB_LEADERBOARD");
        DoValidate();
    }

    void DoValidate() {
        if (IsCategoryActive() && OnValidatePageVisibleContent()) ValidateSelectedTab();
    }

    /// Answers whether the boards can be shown.
    bool OnValidatePageVisibleContent() {
        ShowProcessing(false);
        ShowTableListView(false);
        defaultPage_->SetVisible(false);
        noFbConnection_->SetVisible(false);
        pageRoot_->SetVisible(true);

        const bool isOnline = Game::GetInstance().HasInternetConnection();
        ShowDownloadContent(!IS_DLC_LOADED());
        noInternet_->SetVisible(IS_DLC_LOADED() && !isOnline);
        if (!IS_DLC_LOADED() || !isOnline) return false;

        if (IsCategoryActive() && !isInitialized_) Initialize();
        defaultPage_->SetVisible(true);
        ShowTableListView(true);
        if (currentSelectedTab_ == &tabFriends_) {
            const bool seesFriends = online::IsLoggedInFacebookService() && online::IsFriendsPermissionAllowed();
            noFbConnection_->SetVisible(!seesFriends);
            ShowTableListView(seesFriends);
            OnValidateLoginInFaceBookButton();
        }
        return true;
    }

    void OnButtonTabSelected(LeaderboardButtonTab& tab) {
        if (currentSelectedTab_) OnButtonTabDeselected(*currentSelectedTab_);
        tab.buttonWidget->SetSelected(true);
        noFbConnection_->SetVisible(false);
        currentSelectedTab_ = &tab;
        ValidateSelectedTab();

        tab.list.GetContainer()->SetVisible(true);
        scrollContainer_->AddChild(tab.list.GetContainer());
        scrollContainer_->ScrollToRatio(0, 0);
    }

    void OnButtonTabDeselected(const LeaderboardButtonTab& tab) const {
        tab.buttonWidget->SetSelected(false);
        tab.list.GetContainer()->SetVisible(false);
        scrollContainer_->RemoveAllChildren();
    }

    void ValidateSelectedTab() {
        const LeaderboardList& list = currentSelectedTab_->list;
        Leaderboard* board = currentSelectedTab_ == &tabLocal_ ? leaderboardLocal_ : leaderboard_;
        if (board) board->ReloadIfDirty();
        if (leaderboardTabHandlerTask_) leaderboardTabHandlerTask_->SetPlayerItem(list.GetPlayerItem());

        const bool loggedIn = online::IsLoggedInFacebook() && online::IsLogginIdleState();
        const bool loggedInService = online::IsLoggedInFacebookService();
        const bool permitted = online::IsFriendsPermissionAllowed();
        WriteLog("LeaderboardCategory:ValidateProcessing, leaderboardTypeId=%d", static_cast<int>(list.GetType()));
        WriteLog("LeaderboardCategory:ValidateProcessing, loggedIn=%d", loggedIn);
        WriteLog("LeaderboardCategory:ValidateProcessing, loggedInService=%d", loggedInService);
        WriteLog("LeaderboardCategory:ValidateProcessing, friendsPermission=%d", permitted);

        if (currentSelectedTab_ == &tabFriends_ && !(loggedIn && permitted)) {
            const bool isLoginUnderWay = !loggedIn && loggedInService;
            ShowTableListView(false);
            ShowProcessing(isLoginUnderWay);
            noFbConnection_->SetVisible(!isLoginUnderWay);
        } else {
            ShowTableListView(true);
            ShowProcessing(!list.GetPlayerItem());
        }
        // The pinning task goes by where the rows are.
        pageRoot_->Layout();
    }

    void ShowTableListView(bool shown) const {
        defaultPage_->Require("top")->SetVisible(shown);
        defaultPage_->Require("s")->SetVisible(shown);
    }

    void ShowProcessing(bool shown) const {
        if (processing_) processing_->SetVisible(shown);
    }

    void OnValidateLoginInFaceBookButton() const {
        loginButton_->Require("first_login")->SetVisible(Profile().NeverLoggedInFacebook());
        loginButton_->Require("login")->SetVisible(!Profile().NeverLoggedInFacebook());
    }

    void RefreshUserName() {
        for (const LeaderboardButtonTab* tab : {&tabGlobal_, &tabFriends_, &tabLocal_}) tab->list.RefreshUserName();
    }

    // The boards

    void Initialize() {
        WriteLog("LeaderboardCategory:Initialize");
        leaderboard_ = &GetBoard(CommonName());
        leaderboard_->SetLoadProgram(Leaderboard::LoadProgram::TopEntries, true);
        leaderboard_->SetLoadProgram(Leaderboard::LoadProgram::FriendsEntries, true);
        leaderboard_->EnableAutoReload(true);
        if (leaderboard_->isLoaded) FillCommonLists({.TopEntries = true, .FriendEntries = true});

        leaderboardTabHandlerTask_ = tasks_.Start<LeaderboardTabHandlerTask>(*pageRoot_);
        if (IsRegionAllowed()) InitializeLocalLeaderboard();
        OnButtonTabSelected(IsRegionAllowed() ? tabLocal_ : tabGlobal_);
        isInitialized_ = true;
    }

    void InitializeLocalLeaderboard() {
        leaderboardLocal_ = &GetBoard(RegionName());
        leaderboardLocal_->SetLoadProgram(Leaderboard::LoadProgram::TopEntries, true);
        leaderboardLocal_->EnableAutoReload(true);
        if (leaderboardLocal_->isLoaded) FillLocalList();
    }

    void OnLeaderboardEvent(const LeaderboardEvent& event) {
        if (!leaderboard_) leaderboard_ = &GetBoard(CommonName());
        if (!leaderboardLocal_ && IsRegionAllowed()) leaderboardLocal_ = &GetBoard(RegionName());
        const bool isCommon = event.leaderboardName == CommonName();
        const bool isLocal = event.leaderboardName == RegionName() && leaderboardLocal_;

        if (event.operationResult == LeaderboardOperationResult::Loaded) {
            if (isCommon ? FillCommonLists(event.loadedEntriesResult) : isLocal && FillLocalList()) DoValidate();
        } else if (event.operationResult == LeaderboardOperationResult::ScorePosted) {
            WriteLog("LeaderboardOperationResult.ScorePosted");
            if (isCommon) tabGlobal_.list.RefreshPlayerItem(leaderboard_->playerEntry);
            if (isLocal) tabLocal_.list.RefreshPlayerItem(leaderboardLocal_->playerEntry);
            DoValidate();
        }
    }

    /// Both answer false, and leave the rows as they are, while the player has no entry on the board.
    bool FillCommonLists(LoadedEntriesResult loaded) {
        const Leaderboard& board = *leaderboard_;
        if (!CehckPlayerEntry(board.playerEntry)) return false;
        if (loaded.TopEntries) tabGlobal_.list.FillItemsContainerByEntries(board.topEntries, board.playerEntry);
        if (loaded.FriendEntries) tabFriends_.list.FillItemsContainerByEntries(board.friendsEntries, board.playerEntry);
        WriteLog("LeaderboardTypeId.Global&Friends is filled");
        return true;
    }

    bool FillLocalList() {
        const Leaderboard& board = *leaderboardLocal_;
        if (!CehckPlayerEntry(board.playerEntry)) return false;
        tabLocal_.list.FillItemsContainerByEntries(board.topEntries, board.playerEntry);
        WriteLog("LeaderboardTypeId.Local is filled");
        return true;
    }

    /// Whether the entry was ever posted. If not, posts it, but only once in a visit.
    bool CehckPlayerEntry(const Leaderboard::Entry& entry) {
        if (!entry.credential.empty()) return true;
        if (!std::exchange(alreadyPosted_, true)) PostProfileStatisticToLeaderboard();
        return false;
    }

    WidgetPtr noInternet_;
    WidgetPtr noFbConnection_;
    WidgetPtr defaultPage_;
    WidgetPtr processing_;
    WidgetPtr loginButton_;
    WidgetPtr itemContainerTemplate_;
    /// Holds the list of the selected tab.
    std::shared_ptr<ScrollBox> scrollContainer_;

    LeaderboardButtonTab tabGlobal_;
    LeaderboardButtonTab tabFriends_;
    LeaderboardButtonTab tabLocal_;
    LeaderboardButtonTab* currentSelectedTab_ = nullptr;

    Leaderboard* leaderboard_ = nullptr;
    Leaderboard* leaderboardLocal_ = nullptr;
    std::shared_ptr<LeaderboardTabHandlerTask> leaderboardTabHandlerTask_;
    bool isInitialized_ = false;
    bool alreadyPosted_ = false;
};

}  // namespace

std::unique_ptr<ProfileCategory> MakeLeaderboardCategory(ProfileLayout& layout, WidgetPtr pageRoot) {
    return std::make_unique<LeaderboardCategory>(layout, std::move(pageRoot));
}

}  // namespace quartermile
