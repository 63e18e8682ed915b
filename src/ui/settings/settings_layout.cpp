#include "ui/settings/settings_layout.h"

#include <utility>

#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/coppa_manager.h"
#include "host/services/game.h"
#include "host/services/game_settings.h"
#include "host/services/link_manager.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/base.h"
#include "ui/settings/information_pages.h"
#include "ui/settings/language_page.h"
#include "ui/settings/settings_navigation.h"
#include "ui/settings/settings_page.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

using Pages = Settings::Pages;

void EnterCustomerCare(const ButtonBoxReleasedEvent&) {
    LinkManager::GetInstance().EnterCustomerCare(Profile().IsBannedFromGame());
}

bool HasChoiceOfLanguage() {
    return !Build().USE_QAZ_ANDROID_WRAPPER || GameSettings::GetInstance().GetLanguagesCount() >= 2;
}

class SettingsLayout final : public ScreenLayout {
public:
    explicit SettingsLayout(WidgetPtr root)
        : ScreenLayout(std::move(root)),
          customerCareButton_(root_->Require("customer_care_btn")),
          customerCareGrayButton_(root_->Require("customer_care_gray_btn")) {
        if (!Build().VERSION_HAS_CHEATS) RemoveMenuEntry("cheat", "cheat_sep");
    }

    void DidLoad() override {
        InitializeNavigation();
        TopBar::GetInstance().UpdateLocation("$STR_SETTINGS");
        TopBar::GetInstance().settingsButton->SetSelected(true);
        if (!CoppaManager::GetInstance().isAllowSocialNetwork) root_->Require("fb")->GetParent()->SetVisible(false);

        listeners_.Add<&EnterCustomerCare>(*customerCareButton_);
        listeners_.Add<&EnterCustomerCare>(*customerCareGrayButton_);
        Game& game = Game::GetInstance();
        ShowConnection(game.HasInternetConnection());
        listeners_.Add<InternetConnectedEvent>(game, [this] { ShowConnection(true); });
        listeners_.Add<InternetConnectionLostEvent>(game, [this] { ShowConnection(false); });
    }

private:
    void WillUnload() override {
        navigation_.Destroy();
        TopBar::GetInstance().settingsButton->SetSelected(false);
    }

    void InitializeNavigation() {
        AddPage<SettingsPage>(Pages::MainSettings, "main_settings_btn", "main_settings");
        if (HasChoiceOfLanguage()) {
            AddPage<LanguagePage>(Pages::Language, "language_btn", "languages");
        } else {
            HidePage("languages");
            RemoveMenuEntry("menu_language", "sep001");
        }

        if (Build().VERSION_IS_FREEMIUM) {
            root_->Require("connect_btn")->SetVisible(true);
            AddPage<ZDConnectPage>(Pages::ZDC, "connect_btn", "connect");
            HidePage("help_pre");
            AddPage<HelpPage>(Pages::Help, "help_btn", "help_fre");
        } else {
            HidePage("help_fre");
            AddPage<PremiumHelpPage>(Pages::Help, "help_btn", "help_pre");
        }
        AddPage<AboutPage>(Pages::About, "about_btn", "about");
        AddPage<TutorialsPage>(Pages::Tutorials, "tutorial_btn", "tutorials");

        navigation_.Redirect(std::exchange(Settings::GetInstance().StartPage, Pages::MainSettings));
    }

    template <class PageClass>
    void AddPage(Pages id, std::string_view buttonId, std::string_view pageId) {
        HidePage(pageId);
        navigation_.AddRedirection(id, root_->Require<Control>(buttonId),
                                   std::make_unique<PageClass>(root_->Require(pageId)));
    }

    void HidePage(std::string_view pageId) const { root_->Require(pageId)->SetVisible(false); }

    void RemoveMenuEntry(std::string_view entryId, std::string_view separatorId) const {
        const WidgetPtr entries = root_->Require("menu")->Require("asc");
        entries->Require(entryId)->RemoveFromParent();
        entries->Require(separatorId)->RemoveFromParent();
    }

    void ShowConnection(bool connected) const {
        UI::SetOffered(*customerCareButton_, connected);
        UI::SetOffered(*customerCareGrayButton_, !connected);
    }

    SettingsNavigation navigation_;
    const WidgetPtr customerCareButton_;
    const WidgetPtr customerCareGrayButton_;
};

WidgetNeeds SettingsLayoutNeeds() {
    const WidgetNeeds freemium{Need("connect"),
                               Need<Control>("connect_btn"),
                               Need<ButtonBox>("faq_btn"),
                               Need<ButtonBox>("forum_btn"),
                               Need<ButtonBox>("more_games_btn"),
                               Need<ButtonBox>("news_btn"),
                               Need<ToggleSwitch>("notification_switch"),
                               Need("off_gray"),
                               Need("off_white"),
                               Need("on_gray"),
                               Need("on_white"),
                               Need<ButtonBox>("parent_btn"),
                               Need<ButtonBox>("rate_the_game")};
    const WidgetNeeds premium{};
    return Joined({{Need("about"),
                    Need<Control>("about_btn"),
                    Need<ButtonBox>("agreement_btn"),
                    Need<ButtonBox>("ar_btn"),
                    Need("asc"),
                    Need<ButtonBox>("br_btn"),
                    Need("cheat"),
                    Need("cheat_sep"),
                    Need<ButtonBox>("credits_btn"),
                    Need("customer_care_btn"),
                    Need("customer_care_gray_btn"),
                    Need<ButtonBox>("de_btn"),
                    Need<TextLabel>("dlc_version"),
                    Need<ButtonBox>("en_btn"),
                    Need<ButtonBox>("fb_login_btn"),
                    Need<TextLabel>("fb_status"),
                    Need("first_login"),
                    Need<ButtonBox>("fr_btn"),
                    Need<Control>("help_btn"),
                    Need("help_fre"),
                    Need("help_pre"),
                    Need<ButtonBox>("id_btn"),
                    Need<ButtonBox>("info_web_btn"),
                    Need<ButtonBox>("it_btn"),
                    Need("kmh_gray"),
                    Need("kmh_white"),
                    Need<Control>("language_btn"),
                    Need("languages"),
                    Need("login"),
                    Need("logout"),
                    Need("main_settings"),
                    Need<Control>("main_settings_btn"),
                    Need("menu"),
                    Need("mph_gray"),
                    Need("mph_white"),
                    Need<ButtonBox>("pl_btn"),
                    Need<ButtonBox>("privacy_btn"),
                    Need<TextLabel>("reward"),
                    Need<ButtonBox>("ru_btn"),
                    Need("sound_volume"),
                    Need<ButtonBox>("sp_btn"),
                    Need<ButtonBox>("sp_lat_btn"),
                    Need<ToggleSwitch>("speed_switch"),
                    Need<ButtonBox>("terms_btn"),
                    Need<ButtonBox>("th_btn"),
                    Need<ButtonBox>("tr_btn"),
                    Need<ButtonBox>("tutorial_1_btn"),
                    Need<ButtonBox>("tutorial_2_btn"),
                    Need<ButtonBox>("tutorial_3_btn"),
                    Need<Control>("tutorial_btn"),
                    Need("tutorials"),
                    Need("v2"),
                    Need<TextLabel>("version"),
                    Need<ButtonBox>("vi_btn"),
                    Need<TextLabel>("volume_number"),
                    Need<TransformBox>("volume_number_tr"),
                    Need<ProgressBar>("volume_progress"),
                    Need<SliderBar>("volume_slider"),
                    Need<ButtonBox>("zh_btn"),
                    Need<ButtonBox>("zt_btn")},
                   Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

}  // namespace

void LoadSettingsLayout() {
    UI::RegisterLayout<SettingsLayout>("SettingsLayout", "settings/default", SettingsLayoutNeeds());
}

}  // namespace quartermile
