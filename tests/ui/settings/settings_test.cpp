/*
 * Opens the settings through scripted taps, as a player would, and checks which widgets show, what
 * is stored, what is logged and which sounds play. Tests on both editions compare visibility with
 * IsFreemium(), while the others run on one edition and change build constants before Start().
 * Several scripts continue from the page where the previous one ended, so their commands cannot be
 * reordered freely. The language tests cover two entrances with different rules: the settings page
 * applies a choice at once, the popup waits for a confirmation.
 */
#include "ui/settings/settings.h"

#include "host/engine/localizer.h"
#include "host/engine/sound_player.h"
#include "host/engine/widget_loader.h"
#include "host/services/game_session.h"
#include "host/services/game_settings.h"
#include "host/services/player_profile.h"
#include "host/services/tutorial_keys.h"
#include "support/game_test.h"
#include "ui/settings/information_pages.h"

namespace quartermile {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the order of the children, so callers can check the sequence as well as the presence of a
// widget.
std::vector<std::string> ChildIds(const Widget& parent) {
    std::vector<std::string> ids;
    for (const WidgetPtr& child : parent.GetChildren()) ids.push_back(child->GetId());
    return ids;
}

using SettingsTest = EditionTest;
// Makes each TEST_P below run once per edition, which is why expectations are written as
// comparisons with IsFreemium().
IN_BOTH_EDITIONS(SettingsTest);

TEST_P(SettingsTest, OffersThePagesOfItsEdition) {
    Start();
    Play("tap settings_btn");
    EXPECT_FALSE(CanTap("settings_btn"));
    EXPECT_FALSE(CanTap("main_settings_btn"));
    EXPECT_FALSE(IsShown("cheat"));
    EXPECT_EQ(IsShown("notification_switch"), IsFreemium());
    EXPECT_EQ(IsShown("connect_btn"), IsFreemium());

    Play("tap help_btn");
    EXPECT_FALSE(IsShown("main_settings"));
    EXPECT_EQ(IsShown("help_fre"), IsFreemium());
    EXPECT_EQ(IsShown("help_pre"), !IsFreemium());

    Play("tap back_btn");
    // One unload when the main page gave way to help, one when help closed. Going back from help
    // leaves the settings altogether, as the lobby's button shows.
    EXPECT_EQ(CountLogged("page unload"), 2);
    EXPECT_TRUE(CanTap("settings_btn"));
}

TEST_P(SettingsTest, ChoicesOutlastARestart) {
    Start();
    Play("tap settings_btn; slide sound_volume/volume_slider 0.25; slide music_volume/volume_slider 0");
    // The last command carries an edition prefix and runs in freemium only, where the notification
    // switch exists.
    Play("slide effects_volume/volume_slider 0.999; tap speed_switch; freemium: tap notification_switch");
    // The restart comes before any value is read, so everything checked below has been through
    // storage.
    Play("tap language_btn; tap de_btn; restart; tap settings_btn");

    EXPECT_EQ(Text("sound_volume"), "25");
    EXPECT_EQ(Text("music_volume"), "0");
    // The number is cut and not rounded: 0.999 gives 99.
    EXPECT_EQ(Text("effects_volume"), "99");
    // An exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(GameSettings::GetInstance().soundVolume, 0.25f);
    EXPECT_TRUE(IsShown("mph_white") && IsShown("kmh_gray") && Get<ToggleSwitch>("speed_switch")->IsOn());
    // Turned off in freemium by the script; in premium nothing touched it, so it is still on.
    EXPECT_EQ(Profile().IsPushNotificationsEnabled(), !IsFreemium());
    EXPECT_EQ(IsShown("off_white"), IsFreemium());
    EXPECT_EQ(Text("location"), "Einstellungen");
}

using SettingsPagesTest = GameTest;

TEST_F(SettingsPagesTest, SlidersPlayTheirSoundsAndCarryTheirNumbers) {
    Start();
    SoundPlayer::GetInstance().StopAll();
    Play("tap settings_btn");
    // Read before any slider moves, with the volume still at its initial setting. The factor is
    // just under one half there.
    const float atFull = Get<TransformBox>("music_volume/volume_number_tr")->GetFactor().x;
    EXPECT_GT(atFull, 0.4f);
    EXPECT_LT(atFull, 0.5f);

    // Each slider goes to 0 and then to 0.5, so all three end in the middle.
    for (const char* row : {"sound_volume", "music_volume", "effects_volume"}) {
        for (const float value : {0.0f, 0.5f}) driver_->Slide(std::string(row) + "/volume_slider", value);
    }
    // The slider stands at 0.5 and the factor is 0, so the number's offset is measured from the
    // middle of the slider and not from its left end.
    EXPECT_EQ(Get<TransformBox>("music_volume/volume_number_tr")->GetFactor().x, 0);
    // Six moves give five sounds. The first and third sliders play their sample on both moves,
    // even at volume 0, while the menu music is started once over its two moves.
    EXPECT_THAT(
        SoundPlayer::GetInstance().GetPlayed(),
        ElementsAre("sfx_ui_buy", "sfx_ui_buy", "m_menu_loop", "sfx_gear_perfect_shift", "sfx_gear_perfect_shift"));
}

TEST_F(SettingsPagesTest, TheSocialLineHoldsTheInvitationInWordsAndNotItsKey) {
    Start();
    Play("tap settings_btn");
    EXPECT_EQ(Get<TextLabel>("fb_status")->GetText(), "Connect to race your friends");
}

TEST_F(SettingsPagesTest, TheStartPageServesOneOpeningAndTheThirdLessonMustHaveBeenTaught) {
    Start();
    // Set before the page opens, since it is read for that opening.
    Settings::GetInstance().StartPage = Settings::Pages::Tutorials;
    Play("tap settings_btn");
    EXPECT_TRUE(CanTap("tutorial_3_btn"));

    // The lesson's button depends on this flag, which is taken up when the settings are opened
    // again.
    TutorialManager::GetInstance().blackboard.SetBoolValue(DoneKey::kExtremeNitro, false);
    Play("back; tap settings_btn");
    // The start page was used up by the first opening, so the second one lands on the main page.
    EXPECT_TRUE(IsShown("main_settings"));
    Play("tap tutorial_btn");
    EXPECT_FALSE(IsShown("tutorial_3_btn"));
}

TEST_F(SettingsPagesTest, EachLinkOpensItsPageOnce) {
    Start();
    Play("tap settings_btn; tap about_btn; tap connect_btn");
    // The entries run in this order on one running game, and most rely on the page left open by
    // the one before. The privacy entry, for example, first returns to the about page.
    const std::pair<const char*, const char*> links[] = {
        {"tap news_btn", "news"},
        {"tap forum_btn", "forum"},
        {"tap rate_the_game", "rate the game"},
        {"tap more_games_btn", "more games"},
        {"tap about_btn; tap privacy_btn", "privacy policy"},
        {"tap terms_btn", "terms of use"},
        {"tap agreement_btn", "licence agreement"},
        {"tap info_web_btn", "maker's web page"},
        {"tap customer_care_btn", "customer care"},
        {"outside offline; outside ban on; tap customer_care_gray_btn", "customer care for banned"},
    };
    for (const auto& [commands, page] : links) {
        Play(commands);
        // The log is never cleared in between, but each page has its own line, so 1 means that
        // this tap opened its page exactly once.
        EXPECT_EQ(CountLogged(std::string("LinkManager: ") + page), 1) << commands;
    }
    // Offline and banned, the grey button has taken the place of the normal one.
    EXPECT_FALSE(IsShown("customer_care_btn"));
}

TEST_F(SettingsPagesTest, TheContentVersionNeedsTheManagerAndThePack) {
    for (const bool manager : {false, true}) {
        for (const bool pack : {false, true}) {
            // Constants must be set before Start(), so the game is started anew for each of the
            // four combinations.
            options_.constants.USE_DLC_MANAGER = manager;
            options_.constants.dlcPreinstalled = pack;
            Start();
            Play("tap settings_btn; tap about_btn");
            EXPECT_EQ(IsShown("dlc_version"), manager && pack);
        }
    }
    // Reads the game left by the last round, in which both flags are true. Another loop order
    // would leave no version text to read.
    EXPECT_EQ(Text("dlc_version"), "DLC Version 1");
    EXPECT_EQ(Text("version"), "Version " + Build().GAME_VERSION);
}

TEST_F(SettingsPagesTest, TheCreditsRunToTheLastText) {
    Start();
    Play("tap settings_btn; tap about_btn; tap credits_btn");
    // child_data_center stands between child_version and child_4, where child_3 would be expected.
    EXPECT_THAT(ChildIds(*Get("credits/scr")), ElementsAre("fsc", "child_title", "child_version", "child_data_center",
                                                           "child_4", "child_5", "child_6"));
    EXPECT_THAT(Text("child_data_center"), HasSubstr("local"));
    Play("back; outside offline; tap credits_btn");
    EXPECT_EQ(Text("child_data_center"), "Disconnected");

    // A second page, built by hand and never put on screen. After Load() alone it still has
    // child_3, unlike the running page above.
    CreditsPage page(WidgetLoader::GetInstance().LoadTopWidget("popups/credits"));
    page.Load();
    EXPECT_THAT(ChildIds(*page.GetLayout()->Require("scr")), Contains("child_3"));
    page.Unload();
    // Unload() must take out everything from the scroll box, or a reused layout would collect the
    // texts twice.
    EXPECT_EQ(page.GetLayout()->Require("scr")->GetChildCount(), 0);
}

TEST_F(SettingsPagesTest, TheCheatEntryOpensTheDebugOverlay) {
    options_.constants.VERSION_HAS_CHEATS = true;
    Start();
    Play("tap settings_btn");
    // Both ways out run on the same game, so the second round also shows that the overlay can be
    // reopened after it was closed. The about button serves as the probe: it cannot be tapped
    // while the overlay covers it.
    for (const char* wayOut : {"tap close_debug_btn", "back"}) {
        Play("tap cheat");
        EXPECT_FALSE(CanTap("about_btn"));
        Play(wayOut);
        EXPECT_TRUE(CanTap("about_btn")) << wayOut;
    }
}

using LanguageTest = GameTest;

TEST_F(LanguageTest, ThePageAppliesALanguageAtOnce) {
    Start(Edition::Premium);
    Play("tap settings_btn; tap language_btn");
    EXPECT_EQ(Get<ButtonBox>("en_btn")->GetSwitchState(), ToggleState::On);

    // Arabic comes last, so the final checks see a page that has been through three changes
    // without a restart.
    for (const auto& [button, locale] : {std::pair{"sp_btn", "es"}, {"sp_lat_btn", "la"}, {"ar_btn", "ar"}}) {
        driver_->Tap(button);
        EXPECT_EQ(Localizer::GetInstance().GetLocale(), locale);
        EXPECT_FALSE(CanTap(button));
        Play("tap help_btn");
        // The locale is a plain character pointer here. Wrapping it in a string_view compares the
        // text and not the addresses. Of the three languages, only Arabic moves the scroll bar to
        // the other side.
        EXPECT_EQ(Get<ScrollBox>("help_pre/scr")->UsesOppositeScrollBarSide(), std::string_view(locale) == "ar");
        Play("tap language_btn");
    }
    EXPECT_TRUE(CanTap("sp_btn"));
    EXPECT_EQ(Get<ButtonBox>("en_btn")->GetSwitchState(), ToggleState::Off);
}

TEST_F(LanguageTest, ThePopupPreviewsUntilSelectAndAlwaysStartsOnEnglish) {
    Start();
    Play("outside ask-language; tap fr_btn; tap de_btn");
    // The title already follows the last tap, while the game's locale stays English until the
    // choice is confirmed.
    EXPECT_EQ(Text("language_selection/title"), "Sprache");
    EXPECT_EQ(Localizer::GetInstance().GetLocale(), "en");
    Play("tap select_btn");
    EXPECT_EQ(Localizer::GetInstance().GetLocale(), "de");

    // German is active now, yet confirming without a tap gives English: the popup preselects
    // English and not the current language.
    Play("outside ask-language; tap select_btn");
    EXPECT_EQ(Localizer::GetInstance().GetLocale(), "en");
}

TEST_F(LanguageTest, TheWrapperBuildOffersOnlyWhatThePlatformSupports) {
    options_.constants.USE_QAZ_ANDROID_WRAPPER = true;
    Start();
    // The platform's codes may come in either case: EN and ru both find their buttons.
    Play("outside languages EN ru; tap settings_btn; tap language_btn");
    EXPECT_THAT(ChildIds(*Get("language_grid")), ElementsAre("en_btn", "ru_btn"));

    // With a single language there is nothing to choose, so the settings drop the entry. The popup
    // still opens and offers that one language.
    Play("back; outside languages RU; tap settings_btn");
    EXPECT_FALSE(IsShown("language_btn"));
    EXPECT_FALSE(IsShown("languages"));
    Play("outside ask-language");
    EXPECT_THAT(ChildIds(*Get("language_selection/language_grid")), ElementsAre("ru_btn"));
}

}  // namespace
}  // namespace quartermile
