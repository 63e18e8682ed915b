/*
 * Builds the settings screen: a menu whose buttons lead to pages, trimmed to what the build
 * offers. `DidLoad` registers the pages with the navigation, marks the settings button of the top
 * bar and follows the internet connection to choose between two customer care buttons. From then
 * on the navigation answers the menu by itself, until `WillUnload` destroys it.
 * `SettingsLayoutNeeds` lists widgets that this code and its pages look up, so it has to change
 * together with those lookups.
 */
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

// The ban is read at the moment of the press, not when the screen opens.
void EnterCustomerCare(const ButtonBoxReleasedEvent&) {
    LinkManager::GetInstance().EnterCustomerCare(Profile().IsBannedFromGame());
}

// Without the wrapper the answer is true at once and the languages are not counted. With the
// wrapper, one language gives false and two give true.
bool HasChoiceOfLanguage() {
    return !Build().USE_QAZ_ANDROID_WRAPPER || GameSettings::GetInstance().GetLanguagesCount() >= 2;
}

class SettingsLayout final : public ScreenLayout {
public:
    // `root` has already been moved into the base class when the buttons are looked up, so the
    // lookups go through `root_`.
    explicit SettingsLayout(WidgetPtr root)
        : ScreenLayout(std::move(root)),
          customerCareButton_(root_->Require("customer_care_btn")),
          customerCareGrayButton_(root_->Require("customer_care_gray_btn")) {
        if (!Build().VERSION_HAS_CHEATS) RemoveMenuEntry("cheat", "cheat_sep");
    }

    void DidLoad() override {
        InitializeNavigation();
        TopBar::GetInstance().UpdateLocation("$STR_SETTINGS");
        // The top bar is a shared instance, not part of this screen, so `WillUnload` has to undo
        // the selection.
        TopBar::GetInstance().settingsButton->SetSelected(true);
        // Hiding the parent also hides whatever else lies beside `fb` under it.
        if (!CoppaManager::GetInstance().isAllowSocialNetwork) root_->Require("fb")->GetParent()->SetVisible(false);

        listeners_.Add<&EnterCustomerCare>(*customerCareButton_);
        listeners_.Add<&EnterCustomerCare>(*customerCareGrayButton_);
        Game& game = Game::GetInstance();
        // The two events report later changes, so the state at opening has to be asked for once.
        ShowConnection(game.HasInternetConnection());
        listeners_.Add<InternetConnectedEvent>(game, [this] { ShowConnection(true); });
        listeners_.Add<InternetConnectionLostEvent>(game, [this] { ShowConnection(false); });
    }

private:
    // Destroying the navigation here unloads the page shown while `root_` still holds the widgets
    // of the screen.
    void WillUnload() override {
        navigation_.Destroy();
        TopBar::GetInstance().settingsButton->SetSelected(false);
    }

    // The pages have to be registered before the final `Redirect`, which looks up its target among
    // them. A start page that the build leaves out fails that lookup, for example `ZDC` outside
    // the freemium edition.
    void InitializeNavigation() {
        AddPage<SettingsPage>(Pages::MainSettings, "main_settings_btn", "main_settings");
        if (HasChoiceOfLanguage()) {
            AddPage<LanguagePage>(Pages::Language, "language_btn", "languages");
        } else {
            // No `LanguagePage` takes charge of this widget here, so it has to be hidden by hand.
            HidePage("languages");
            RemoveMenuEntry("menu_language", "sep001");
        }

        if (Build().VERSION_IS_FREEMIUM) {
            root_->Require("connect_btn")->SetVisible(true);
            AddPage<ZDConnectPage>(Pages::ZDC, "connect_btn", "connect");
            // The layout holds both help widgets, and `AddPage` hides just the one it registers.
            // The other variant is hidden separately, and either way the page goes under the one
            // id `Help`.
            HidePage("help_pre");
            AddPage<HelpPage>(Pages::Help, "help_btn", "help_fre");
        } else {
            HidePage("help_fre");
            AddPage<PremiumHelpPage>(Pages::Help, "help_btn", "help_pre");
        }
        AddPage<AboutPage>(Pages::About, "about_btn", "about");
        AddPage<TutorialsPage>(Pages::Tutorials, "tutorial_btn", "tutorials");

        // `std::exchange` hands over the requested page and puts `MainSettings` back in one step.
        // After a request for `Language`, this opening shows the languages and the next one starts
        // at `MainSettings` unless asked again.
        navigation_.Redirect(std::exchange(Settings::GetInstance().StartPage, Pages::MainSettings));
    }

    // The widget is hidden first, so a page stays out of sight until `Redirect` shows it. The page
    // object is constructed at once, so the widgets its constructor looks up must exist even if
    // the player never opens the page. The navigation shares the button and becomes the sole owner
    // of the page.
    template <class PageClass>
    void AddPage(Pages id, std::string_view buttonId, std::string_view pageId) {
        HidePage(pageId);
        navigation_.AddRedirection(id, root_->Require<Control>(buttonId),
                                   std::make_unique<PageClass>(root_->Require(pageId)));
    }

    void HidePage(std::string_view pageId) const { root_->Require(pageId)->SetVisible(false); }

    // The separator goes with its entry, so no stray divider stays in the menu. Both ids are
    // searched for inside `asc` under `menu`.
    void RemoveMenuEntry(std::string_view entryId, std::string_view separatorId) const {
        const WidgetPtr entries = root_->Require("menu")->Require("asc");
        entries->Require(entryId)->RemoveFromParent();
        entries->Require(separatorId)->RemoveFromParent();
    }

    // One of the two buttons is offered at a time: the ordinary one when connected, the gray one
    // otherwise.
    void ShowConnection(bool connected) const {
        UI::SetOffered(*customerCareButton_, connected);
        UI::SetOffered(*customerCareGrayButton_, !connected);
    }

    // Holds the pages from `InitializeNavigation` until `WillUnload`.
    SettingsNavigation navigation_;
    const WidgetPtr customerCareButton_;
    const WidgetPtr customerCareGrayButton_;
};

// The list of the edition is joined to a common one. `help_fre` and `help_pre` are both common,
// since each edition hides the one it does not use, while the buttons inside `help_fre` are needed
// by the freemium edition alone. `languages` is needed even without a choice of language, because
// it is then hidden by its id.
WidgetNeeds SettingsLayoutNeeds() {
    const WidgetNeeds freemium{Need("connect"),
                               Need<ButtonBox>("connect/forum_btn"),
                               Need<ButtonBox>("connect/more_games_btn"),
                               Need<ButtonBox>("connect/news_btn"),
                               Need<ButtonBox>("connect/rate_the_game"),
                               Need<Control>("connect_btn"),
                               Need<ButtonBox>("help_fre/faq_btn"),
                               Need<ButtonBox>("help_fre/parent_btn"),
                               Need<ToggleSwitch>("main_settings/notification_switch"),
                               Need("main_settings/off_gray"),
                               Need("main_settings/off_white"),
                               Need("main_settings/on_gray"),
                               Need("main_settings/on_white")};
    // Premium adds nothing; the empty list gives the choice below two operands of the same type.
    const WidgetNeeds premium{};
    return Joined({{Need("about"),
                    Need<ButtonBox>("about/agreement_btn"),
                    Need<ButtonBox>("about/credits_btn"),
                    Need<TextLabel>("about/dlc_version"),
                    Need<ButtonBox>("about/info_web_btn"),
                    Need<ButtonBox>("about/privacy_btn"),
                    Need<ButtonBox>("about/terms_btn"),
                    Need<TextLabel>("about/version"),
                    Need<Control>("about_btn"),
                    Need("asc/cheat"),
                    Need("asc/cheat_sep"),
                    Need("customer_care_btn"),
                    Need("customer_care_gray_btn"),
                    Need("fb"),
                    Need("fb_login_btn/first_login"),
                    Need("fb_login_btn/login"),
                    Need("fb_login_btn/logout"),
                    Need<TextLabel>("fb_login_btn/reward"),
                    Need<Control>("help_btn"),
                    Need("help_fre"),
                    Need("help_pre"),
                    Need<Control>("language_btn"),
                    Need("languages"),
                    Need<ButtonBox>("languages/ar_btn"),
                    Need<ButtonBox>("languages/br_btn"),
                    Need<ButtonBox>("languages/de_btn"),
                    Need<ButtonBox>("languages/en_btn"),
                    Need<ButtonBox>("languages/fr_btn"),
                    Need<ButtonBox>("languages/id_btn"),
                    Need<ButtonBox>("languages/it_btn"),
                    Need<ButtonBox>("languages/pl_btn"),
                    Need<ButtonBox>("languages/ru_btn"),
                    Need<ButtonBox>("languages/sp_btn"),
                    Need<ButtonBox>("languages/sp_lat_btn"),
                    Need<ButtonBox>("languages/th_btn"),
                    Need<ButtonBox>("languages/tr_btn"),
                    Need<ButtonBox>("languages/vi_btn"),
                    Need<ButtonBox>("languages/zh_btn"),
                    Need<ButtonBox>("languages/zt_btn"),
                    Need("main_settings"),
                    Need("main_settings/effects_volume"),
                    Need<ButtonBox>("main_settings/fb_login_btn"),
                    Need<ButtonBox>("main_settings/fb_login_gray_btn"),
                    Need<TextLabel>("main_settings/fb_status"),
                    Need("main_settings/kmh_gray"),
                    Need("main_settings/kmh_white"),
                    Need("main_settings/mph_gray"),
                    Need("main_settings/mph_white"),
                    Need("main_settings/music_volume"),
                    Need("main_settings/sound_volume"),
                    Need<ToggleSwitch>("main_settings/speed_switch"),
                    Need("main_settings/v2"),
                    Need<Control>("main_settings_btn"),
                    Need("menu"),
                    Need("menu/asc"),
                    Need<TextLabel>("sound_volume/volume_number"),
                    Need<TransformBox>("sound_volume/volume_number_tr"),
                    Need<ProgressBar>("sound_volume/volume_progress"),
                    Need<SliderBar>("sound_volume/volume_slider"),
                    Need<Control>("tutorial_btn"),
                    Need("tutorials"),
                    Need<ButtonBox>("tutorials/tutorial_1_btn"),
                    Need<ButtonBox>("tutorials/tutorial_2_btn"),
                    Need<ButtonBox>("tutorials/tutorial_3_btn")},
                   Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

}  // namespace

// The needs are worked out once, at registration, so the build constants must be final before this
// call.
void LoadSettingsLayout() {
    UI::RegisterLayout<SettingsLayout>("SettingsLayout", "settings/default", SettingsLayoutNeeds());
}

}  // namespace quartermile
