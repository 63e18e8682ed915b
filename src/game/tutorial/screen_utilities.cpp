/*
 * Adapts shared screens to the tutorial: it hides or disables parts of the top bar and takes
 * entries out of pause popups. Both pause functions use one helper and differ just in the ids they
 * pass.
 */
#include "game/tutorial/screen_utilities.h"

#include <initializer_list>
#include <string_view>

#include "host/services/build_constants.h"
#include "host/services/top_bar.h"

namespace quartermile {
namespace {

void RemoveMenuEntries(Widget& pauseRoot, std::initializer_list<std::string_view> ids) {
    const WidgetPtr menu = pauseRoot.Require("asc");
    for (const std::string_view id : ids) {
        // Found through the popup's root, then taken out of the menu, so a second run would look
        // for ids that are already gone.
        const WidgetPtr entry = pauseRoot.Require(id);
        entry->SetVisible(false);
        menu->RemoveChild(*entry);
    }
}

}  // namespace

void ChangeTopBarElementsVisibility(bool visibility) {
    const TopBar& bar = TopBar::GetInstance();
    for (const ButtonPtr& button :
         {bar.backButton, bar.chestsButton, bar.garageButton, bar.settingsButton, bar.profileButton}) {
        button->SetVisible(visibility);
    }
    bar.currencyButton->SetEnabled(visibility);
    // Other builds stop here and leave the parts below as they are.
    if (!Build().VERSION_IS_FREEMIUM) return;

    bar.tearingButton->SetVisible(visibility);
    for (const char* id : {"tearing_info", "tearing_glow", "sep_006"}) bar.root->Require(id)->SetVisible(visibility);
    bar.currencyButton->Require("default")->Require("Movie")->SetVisible(visibility);
}

void ProcessPauseWidget(Widget& pauseRoot) {
    RemoveMenuEntries(pauseRoot, {"fsc001", "sep", "fsc000", "sep000", "sep001", "fsc002"});
}

void ProcessRecollectionPauseWidget(Widget& pauseRoot) {
    // `sep` and `fsc002` are not listed, so they stay, unlike in `ProcessPauseWidget`.
    RemoveMenuEntries(pauseRoot, {"fsc000", "sep000", "sep001", "fsc001"});
}

}  // namespace quartermile
