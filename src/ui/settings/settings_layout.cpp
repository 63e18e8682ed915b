#include "ui/settings/settings_layout.h"

#include <utility>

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

}  // namespace

void LoadSettingsLayout() { UI::RegisterLayout<SettingsLayout>("SettingsLayout", "settings/default"); }

}  // namespace quartermile
