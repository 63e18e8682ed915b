/*
 * Holds the information pages of the settings. Most are tables that tie a button's id to a log
 * line and a function; the shared base finds the buttons when the page is built and attaches the
 * listeners when it is loaded. The pages add only what a table cannot express: version labels, a
 * lesson held back, the side of a scroll bar, or a list of credits.
 */
#include "ui/settings/information_pages.h"

#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/dlc_manager.h"
#include "host/services/game_logic.h"
#include "host/services/link_manager.h"
#include "host/services/recollection_manager.h"
#include "host/services/tutorial_keys.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

LinkManager& Links() { return LinkManager::GetInstance(); }
RecollectionManager& Lessons() { return RecollectionManager::GetInstance(); }

// The functions are plain pointers, so these lambdas cannot capture anything. The pages keep
// pointers into the tables, which works because the tables live as long as the program.
constexpr ButtonPage::Action kAboutActions[] = {
    {"privacy_btn", "enter privacy policy", [] { Links().EnterPrivacyPolicy(); }},
    {"terms_btn", "enter terms of use", [] { Links().EnterTermsOfUse(); }},
    {"agreement_btn", "enter eula", [] { Links().EnterEndUserLicenseAgreement(); }},
    {"info_web_btn", "enter web page", [] { Links().EnterZandrel(); }},
    {"credits_btn", "Credits", [] { GameLogic::EmitTrigger("Trigger.ToCredits"); }},
};

constexpr ButtonPage::Action kConnectActions[] = {
    {"news_btn", "enter news", [] { Links().EnterNews(); }},
    {"forum_btn", "enter forum", [] { Links().EnterForum(); }},
    {"rate_the_game", "enter rate the app", [] { Links().EnterRateTheApp(); }},
    {"more_games_btn", "enter more games", [] { Links().EnterMoreZandrelGames(); }},
};

constexpr ButtonPage::Action kHelpActions[] = {
    {"faq_btn", "enter faq", nullptr},
    {"parent_btn", "enter parental information", nullptr},
};

constexpr ButtonPage::Action kTutorialActions[] = {
    {"tutorial_1_btn", "", [] { Lessons().StartBasicTutorial(); }},
    {"tutorial_2_btn", "", [] { Lessons().StartNitroTutorial(); }},
    {"tutorial_3_btn", "", [] { Lessons().StartExtremeNitroTutorial(); }},
};

// The log line and the function are optional independently of each other: the help buttons have
// only the first, the tutorial buttons only the second.
void Perform(const ButtonPage::Action& action) {
    if (!action.logLine.empty()) WriteLog("%s", action.logLine);
    if (action.run) action.run();
}

}  // namespace

ButtonPage::ButtonPage(WidgetPtr layout, std::span<const Action> actions) : Page(std::move(layout)) {
    // The layout was moved into the base, so the buttons must be looked up through the member and
    // not through the parameter.
    for (const Action& action : actions) buttons_.emplace_back(layout_->Require<ButtonBox>(action.buttonId), &action);
}

void ButtonPage::Load() {
    Page::Load();
    for (const auto& [button, action] : buttons_) {
        // The handler copies the pointer to the action, not a reference to the list's entry, so it
        // depends only on the table.
        listeners_.Add<ButtonBoxReleasedEvent>(*button, [action] { Perform(*action); });
    }
}

AboutPage::AboutPage(WidgetPtr layout) : ButtonPage(std::move(layout), kAboutActions) { SetVersions(); }

// The labels were already filled on construction. Filling them again on load picks up DLC that was
// loaded in between.
void AboutPage::Load() {
    ButtonPage::Load();
    SetVersions();
}

void AboutPage::SetVersions() {
    layout_->Require<TextLabel>("version")->SetText(GameVersionText());

    const auto dlcVersionLabel = layout_->Require<TextLabel>("dlc_version");
    dlcVersionLabel->SetVisible(Build().USE_DLC_MANAGER && IS_DLC_LOADED());
    // Without loaded DLC there is no version to show, so the manager is not asked for one.
    if (!dlcVersionLabel->IsVisible()) return;
    // The prefix is joined to the text before formatting, so the label reuses the wording of the
    // game version: where that gives "Version 1.2.3", this gives "DLC Version 1.2.3" for the same
    // number.
    dlcVersionLabel->SetText(
        Format("DLC " + Localize("STR_CREDITS_002"), DLCManager::GetInstance().GetCurrentContextVersion()));
}

ZDConnectPage::ZDConnectPage(WidgetPtr layout) : ButtonPage(std::move(layout), kConnectActions) {}

HelpPage::HelpPage(WidgetPtr layout) : ButtonPage(std::move(layout), kHelpActions) {}

void PremiumHelpPage::Load() {
    WriteLog("premium help page here!");
    // Arabic is read from right to left, so the scroll bar changes sides.
    layout_->Require<ScrollBox>("scr")->SetUseOppositeScrollBarSide(UI::IsArabic());
    Page::Load();
}

TutorialsPage::TutorialsPage(WidgetPtr layout) : ButtonPage(std::move(layout), kTutorialActions) {
    // This is tested once, when the page is built, and not again on load.
    if (!IsTutorialPassed(DoneKey::kExtremeNitro)) UI::SetOffered(*layout_->Require("tutorial_3_btn"), false);
}

void CreditsPage::Load() {
    Page::Load();
    list_.AddHeading();
    list_.AddLine("child_version", GameVersionText());
    // The numbering starts at 3 because text 1 is the title and text 2 the version, both added
    // above.
    list_.AddNumberedLines(3);
}

void CreditsPage::Unload() {
    // Loading only appends lines, so without this a page opened twice would show its credits
    // twice.
    list_.Clear();
    Page::Unload();
}

}  // namespace quartermile
